// The base of the example screens, and the hub that leads to them. Nothing in the game shows them: they live in a scene
// of their own, which holds a MonetizationController.
#pragma once

#include "engine/ui/controls.h"
#include "framework/framework.h"
#include "framework/ui/screens/screen_base.h"

namespace framework {

/// An example screen: its close button leads back to the hub while it is shown.
class MonetizationBaseScreen : public ScreenBase {
public:
    void Show() override;

protected:
    void Hide() override;

private:
    void ShowHub();

    Required<Button> _closeButton;

    BOOST_DESCRIBE_CLASS(MonetizationBaseScreen, (ScreenBase), (), (), (_closeButton))
};

/// The hub of the example scene. Its two bound buttons open the idle cards and the chest room; each is hidden while
/// its example screen is not there. The other four are left to a subclass, which gives them a purpose, and are hidden
/// until it does.
class MonetizationUiScreen : public ScreenBase {
public:
    void Create() override;

private:
    Required<Button> _idleButton;
    Required<Button> _dailyMissionsButton;
    Required<Button> _chestRoomButton;
    Required<Button> _chooseRewardButton;
    Required<Button> _progressButton;
    Required<Button> _rewardsButton;

    BOOST_DESCRIBE_CLASS(MonetizationUiScreen, (ScreenBase), (), (),
                         (_idleButton, _dailyMissionsButton, _chestRoomButton, _chooseRewardButton, _progressButton,
                          _rewardsButton))
};

} // namespace framework
