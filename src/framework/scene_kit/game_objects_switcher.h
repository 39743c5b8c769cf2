#pragma once

#include "framework/framework.h"

namespace framework {

/// Shows one group of objects and hides another. It remembers what it last applied, so it must not be copied.
class GameObjectsSwitcher {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    static void Switch(bool isEnabled, const Objects& objects) {
        for (const Ref<SceneObject>& object : objects)
            if (object)
                object->SetActive(isEnabled);
    }

    void SwitchActivity(bool isEnabled, bool isForce = false) {
        if (std::exchange(_isActive, isEnabled) == isEnabled && !isForce)
            return;
        Switch(isEnabled, _enabledGameObjects);
        Switch(!isEnabled, _disabledGameObjects);
    }

    /// Shows or hides both groups.
    void SwitchFullActivity(bool isEnabled) {
        _isActive.reset();
        Switch(isEnabled, _enabledGameObjects);
        Switch(isEnabled, _disabledGameObjects);
    }

private:
    Objects _enabledGameObjects, _disabledGameObjects;
    std::optional<bool> _isActive;

    BOOST_DESCRIBE_CLASS(GameObjectsSwitcher, (), (), (), (_enabledGameObjects, _disabledGameObjects))
};

} // namespace framework
