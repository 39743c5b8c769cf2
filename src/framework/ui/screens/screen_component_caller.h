#pragma once

#include "framework/scene_kit/screen_component.h"

namespace framework {

/// The screen components on and below `root`, by ascending order.
std::vector<Ref<IScreenComponent>> CollectScreenComponents(const SceneObject& root, bool includeInactive);

/// Passes over those that have been destroyed since they were collected. `call` may change the original list.
void ForEachAlive(std::vector<Ref<IScreenComponent>> components, const std::function<void(IScreenComponent&)>& call);

/// Drives the screen components below an object that is not a screen.
class ScreenComponentCaller {
public:
    void Create();
    /// Calls Create first when no components are known.
    void Show();
    void Hide();

private:
    Ref<SceneObject> _root;
    bool _detectInactive = false;
    bool _shouldClearOnHide = true;

    std::vector<Ref<IScreenComponent>> _childComponents;

    BOOST_DESCRIBE_CLASS(ScreenComponentCaller, (), (), (), (_root, _detectInactive, _shouldClearOnHide))
};

/// When automatic, its caller follows the object's activity; otherwise an owner drives it.
class ScreenComponentCallerBehaviour : public Component {
public:
    ScreenComponentCaller& Caller() { return _caller; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    ScreenComponentCaller _caller;
    bool _isAutomatic = false;

    BOOST_DESCRIBE_CLASS(ScreenComponentCallerBehaviour, (Component), (), (), (_caller, _isAutomatic))
};

} // namespace framework
