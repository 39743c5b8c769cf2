#pragma once

#include "framework/scene_kit/screen_component.h"

namespace framework {

class AnimatedNumberInfoUiElement;

/// Something on a level that earns money.
class ICommonAddMoneyController {
public:
    /// With the amount as it is to be shown.
    Event<std::string, Color> OnMoneyAdd;

    virtual ~ICommonAddMoneyController() = default;
};

/// Implemented by a screen's show info.
class ICommonAddMoneyUiShowInfo {
public:
    virtual ~ICommonAddMoneyUiShowInfo() = default;
    virtual Ref<ICommonAddMoneyController> AddMoneyController() const = 0;
};

/// Floats a number up for each amount that is earned while its screen is shown.
class CommonAddMoneyUiHandler : public Component, public IScreenComponent {
public:
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Hide() override { UnsubscribeAll(); }

private:
    void ShowAmount(std::string valueText, Color color);

    Required<AnimatedNumberInfoUiElement> _animatedNumberPrefab;
    Required<SceneObject> _spawnIncomePoint;

    BOOST_DESCRIBE_CLASS(CommonAddMoneyUiHandler, (Component), (), (), (_animatedNumberPrefab, _spawnIncomePoint))
};

} // namespace framework
