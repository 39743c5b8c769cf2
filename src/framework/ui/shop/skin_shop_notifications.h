// Badges for skins: a button that marks the shop it opens until it is first used, and then whenever the shop has
// something to tell; and a plain on/off mark.
#pragma once

#include "framework/save/tolmira_save_data.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/switchable_ui_element_base.h"
#include "framework/utils/safe_dictionary.h"

namespace framework {

class CanvasVisualBase;

class SkinShopNotificationData : public TolmiraSaveData {
public:
    /// By shop key: true until the shop's button is first clicked.
    static inline AppStatic<SafeDictionary<std::string, bool>> FirstShow;

    BOOST_DESCRIBE_CLASS(SkinShopNotificationData, (), (FirstShow), (), ())
};

class SkinShopButtonNotificationController : public ButtonBase {
public:
    void Create() override;
    void Show() override;
    void RefreshNotificationImage();

protected:
    void Click() override;

private:
    ClassRef<CanvasVisualBase> _type;
    Required<SwitchableUiElementBase> _notificationImage;
    std::string _key;

    BOOST_DESCRIBE_CLASS(SkinShopButtonNotificationController, (ButtonBase), (), (), (_type, _notificationImage))
};

class SkinNotificationUiElement : public Component, public IScreenComponent {
public:
    void SetActiveNotification(bool isActive) { _notificationSwitcher.SwitchActivity(isActive, false); }

private:
    GameObjectsSwitcher _notificationSwitcher;

    BOOST_DESCRIBE_CLASS(SkinNotificationUiElement, (Component), (), (), (_notificationSwitcher))
};

} // namespace framework
