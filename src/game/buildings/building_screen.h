/*
 * Declares the building screen with its per-state settings, and a progress display that can follow
 * a building without it. Both are set up from the same show info: the screen takes the game state
 * entity from BuildingScreenShowInfo, while the progress display casts to IBuildingScreenShowInfo
 * and needs just the building holder.
 */
#pragma once

#include "engine/ui/controls.h"
#include "framework/ui/screens/screen_base.h"
#include "framework/ui/widgets/pointer_components.h"
#include "game/buildings/building_game_state_entity.h"
#include "game/characters/widgets/health_ui_element.h"

namespace game {

struct BuildingScreenShowInfo : ScreenBaseShowInfo, IBuildingScreenShowInfo {
    Ref<BuildingGameStateEntity> GameState;
};

// What the screen looks up for an ActiveBuildingState: the switcher to turn on and whether the
// next button shows. A state with no entry turns no switcher on.
struct BuildingScreenStateInfo {
    Required<SwitchableUiElementBase> Switcher;
    bool HasNextButton = false;

    BOOST_DESCRIBE_CLASS(BuildingScreenStateInfo, (), (Switcher, HasNextButton), (), ())
};

/// The buttons that build and that lead on to the menu. Its switchers decide when the first can be pressed.
class BuildingScreen : public ScreenBase {
public:
    void Create() override;
    void Initialize(const ShowInfoPtr& data) override;
    void Show() override;

private:
    void Hide() override;

    void ApplyState(ActiveBuildingState state);
    void ShowNextButton(bool isShown);
    void AddProgress();
    void OnMenuButtonClicked();

    GameImpactInfo _addProgressImpact;
    Required<ButtonListener> _addProgressButton;
    Required<SceneObject> _flyCurrencySpawnPoint;
    Required<DynamicUiElementsSequence> _completeSequence, _showNextSequence, _addingSequence;
    Required<Button> _nextButton;
    StateSwitcherElement<BuildingScreenStateInfo, ActiveBuildingState> _infos;

    // Held from Initialize to Hide, and empty if the show info was of another type.
    Ref<BuildingGameStateEntity> _gameState;
    // Reaches the button through a listener that exists from Show to Hide.
    ChangeableValue<bool> _hasNextButton;

    BOOST_DESCRIBE_CLASS(BuildingScreen, (ScreenBase), (), (),
                         (_addProgressImpact, _addProgressButton, _flyCurrencySpawnPoint, _completeSequence,
                          _showNextSequence, _addingSequence, _nextButton, _infos))
};

/// How much of the building in view is paid for, as a bar and a percentage.
class BuildingProgressUiController : public Component, public IScreenComponent {
public:
    void Initialize(const ShowInfoPtr& info) override;
    void Show() override;
    void Hide() override;

private:
    void SetBuilding(Ref<Building> building);
    void Refresh(bool isAnimate);
    void RefreshActivity();

    Required<TextUniversal> _progressText;
    Required<HealthUiElement> _progressBar;
    bool _disableOnCompleted = false;

    Ref<Building> _currentBuilding;
    // The second is replaced whenever the building in view changes.
    Subscription _buildingChanges, _amountChanges;

    BOOST_DESCRIBE_CLASS(BuildingProgressUiController, (Component), (), (),
                         (_progressText, _progressBar, _disableOnCompleted))
};

} // namespace game
