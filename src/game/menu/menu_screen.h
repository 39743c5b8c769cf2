#pragma once

#include "framework/shell/settings/settings_list.h"
#include "framework/ui/screens/screen_base.h"
#include "framework/ui/widgets/buttons.h"
#include "game/menu/menu_game_state_entity.h"

namespace game {

struct MenuScreenShowInfo : ScreenBaseShowInfo, IBuildingScreenShowInfo {
    Callback<SideButtonType> OnSideButtonClick;
    std::function<bool()> IsNextButtonAvailable, IsPrevButtonAvailable;
    Ref<IMenuGameStateEntity> Menu;
    int CurrentLevelNumber = 0;
    /// Whether the start button's boss decoration is held back for a moment.
    bool ShowBossPreview = false;
};

/// The main menu: the name of the location in view, and the button that starts the next level.
class MenuScreen : public ScreenBase {
public:
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

private:
    void Hide() override;
    void ShowLocation(const MenuLocationInfo& location) const;
    void OnStartButtonClicked();

    Required<Button> _startButton;
    Required<SwitchableUiElementBase> _completeSwitcher;
    Required<TextUniversal> _locationText;

    Subscription _locationSwitches;

    BOOST_DESCRIBE_CLASS(MenuScreen, (ScreenBase), (), (), (_startButton, _completeSwitcher, _locationText))
};

/// Puts the level's number on the start button, and decorates it for the level's type.
class StartButtonMenuUiController : public Component, public IScreenComponent {
public:
    struct StartButtonInfo {
        /// Matches every type that contains it.
        std::string LevelType;
        Required<SceneObject> Root;

        BOOST_DESCRIBE_CLASS(StartButtonInfo, (), (LevelType, Root), (), ())
    };

    void Initialize(const ShowInfoPtr& info) override;
    void Hide() override;
    void Validate() const;

private:
    void PreviewBoss(const Ref<SceneObject>& root);
    void EndPreview();

    std::vector<Required<TextUniversal>> _buttonTexts;
    /// A term.
    std::string _buttonTextFormat;
    std::vector<StartButtonInfo> _infos;
    float _showBossButtonDelay = 0;

    std::optional<RoutineHandle> _bossReveal;

    BOOST_DESCRIBE_CLASS(StartButtonMenuUiController, (Component), (), (),
                         (_buttonTexts, _buttonTextFormat, _infos, _showBossButtonDelay))
};

class MenuSideButton : public ButtonBase {
public:
    Event<SideButtonType> OnClick;

    /// Off, it must take no touches: the menu does not check the page it is asked for.
    void SetActive(bool isActive) const { _buttonSwitchable->SwitchActivity(isActive); }

private:
    void Click() override;

    SideButtonType _sideButtonType = SideButtonType::None;
    Required<SwitchableUiElementBase> _buttonSwitchable;

    BOOST_DESCRIBE_CLASS(MenuSideButton, (ButtonBase), (), (), (_sideButtonType, _buttonSwitchable))
};

/// Offers the paging buttons that lead somewhere.
class MenuSideButtonUiController : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& info) override;
    void Hide() override;

private:
    void RefreshSideButtons();
    void OnButtonClick(SideButtonType type) { _info->OnSideButtonClick(type); }

    Required<MenuSideButton> _nextButton, _prevButton;

    std::shared_ptr<MenuScreenShowInfo> _info;

    BOOST_DESCRIBE_CLASS(MenuSideButtonUiController, (Component), (), (), (_nextButton, _prevButton))
};

/// Tells of the location's boss: when the menu opens, if the building is complete; after paging, if he is unbeaten.
class BuildingDescriptionMenuUiController : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& info) override;
    void Show() override { ShowWarning(); }
    void Hide() override;

private:
    void SetBuilding(Ref<Building> building);
    /// The boss is only announced where the landmark is built and the boss still waits.
    void ShowWarning() { _buildingCompletedSwitcher.SwitchActivity(_isBuildingCompleted && !_isLocationCompleted); }

    GameObjectsSwitcher _buildingCompletedSwitcher;
    Required<TextUniversal> _descriptionText;

    bool _isBuildingCompleted = false, _isLocationCompleted = false;
    Subscription _buildingChanges, _locationSwitches;

    BOOST_DESCRIBE_CLASS(BuildingDescriptionMenuUiController, (Component), (), (),
                         (_buildingCompletedSwitcher, _descriptionText))
};

class LocalSettingsPopup : public CommonSettingsPopup {
    BOOST_DESCRIBE_CLASS(LocalSettingsPopup, (CommonSettingsPopup), (), (), ())
};

} // namespace game
