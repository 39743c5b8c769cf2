/*
 * Connects the menu's widgets to the menu behind them. Initialize casts the show info to
 * MenuScreenShowInfo, and with info of another type the classes here subscribe to nothing in the
 * menu. Otherwise they draw the current state at once and follow the location or building events
 * from then on. Hide undoes the subscriptions, so that reopening does not make a handler run
 * twice.
 */
#include "game/menu/menu_screen.h"

#include "framework/ui/screens/screens_manager.h"
#include "game/local_game_state_manager.h"

namespace game {

namespace {

/// Calls `show` with the location in view: now, and after every page turn.
template <class Show>
Subscription FollowLocation(const Ref<IMenuGameStateEntity>& menu, const Component* owner, Show show) {
    // Holds copies of `menu` and `show`, because the event calls it long after this function has
    // returned.
    const auto refresh = [menu, show] { show(menu->GetMenuLocationInfo()); };
    refresh();
    return menu->OnMenuLocationSwitchEvent.Add(owner, refresh);
}

} // namespace

void MenuScreen::Initialize(const ShowInfoPtr& data) {
    ScreenBase::Initialize(data);
    if (const auto info = std::dynamic_pointer_cast<MenuScreenShowInfo>(data))
        _locationSwitches = FollowLocation(info->Menu, this, [this](const auto& location) { ShowLocation(location); });
}

void MenuScreen::Show() {
    ScreenBase::Show();
    _startButton->OnClick.Add(this, &MenuScreen::OnStartButtonClicked);
}

void MenuScreen::Hide() {
    _locationSwitches.Cancel();
    _startButton->OnClick.RemoveAll(this);
}

// The name is already the finished title, with number and translation, so it is shown as it is.
void MenuScreen::ShowLocation(const MenuLocationInfo& location) const {
    _locationText->SetText(location.LocationInfo->LocationName);
    _completeSwitcher->SwitchActivity(location.IsLocationCompleted());
}

void MenuScreen::OnStartButtonClicked() {
    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
}

// Initialize takes the front entry as its fallback, which needs a list that is not empty.
void StartButtonMenuUiController::Validate() const {
    if (_infos.empty())
        throw ContentError("the start button needs at least one entry in infos");
}

void StartButtonMenuUiController::Initialize(const ShowInfoPtr& info) {
    const auto menuInfo = std::dynamic_pointer_cast<MenuScreenShowInfo>(info);
    if (!menuInfo)
        return;
    for (const Ref<TextUniversal>& text : _buttonTexts)
        text->SetText(_buttonTextFormat, FormatArgs{menuInfo->CurrentLevelNumber});

    // Read once per opening: turning the page does not change the decoration.
    const std::string type = menuInfo->Menu->GetMenuLocationInfo().LocationInfo->CurrentLevel()->Type;
    Ref<SceneObject> bossRoot = _infos.front().Root;
    for (const StartButtonInfo& entry : _infos) {
        // Several entries can match one type, and an entry with an empty LevelType matches every
        // type.
        entry.Root->SetActive(type.find(entry.LevelType) != std::string::npos);
        // The last boss entry wins; without one, the preview uses the first entry.
        if (entry.LevelType.find(LevelTypes::Boss) != std::string::npos)
            bossRoot = entry.Root;
    }
    // Has to follow the loop, which would otherwise switch the hidden root back on.
    if (menuInfo->ShowBossPreview)
        PreviewBoss(bossRoot);
}

void StartButtonMenuUiController::Hide() {
    // Set only while a reveal is pending. Stopping the reveal alone would leave the UI blocked,
    // since its callback is what lifts the block.
    if (_bossReveal) {
        _bossReveal->Stop();
        EndPreview();
    }
}

void StartButtonMenuUiController::PreviewBoss(const Ref<SceneObject>& root) {
    root->SetActive(false);
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Custom1);
    const auto reveal = [this, root] {
        root->SetActive(true);
        EndPreview();
    };
    _bossReveal = DelayManager::Instance()->ExecuteInTime(_showBossButtonDelay, {this, reveal});
}

void StartButtonMenuUiController::EndPreview() {
    // Cleared so that a later Hide does not lift the block a second time.
    _bossReveal.reset();
    ScreensManager::Instance()->UnBlockUi(ScreenBlockType::Custom1);
}

void MenuSideButton::Click() {
    ButtonBase::Click();
    OnClick.Raise(_sideButtonType);
}

void MenuSideButtonUiController::Initialize(const ShowInfoPtr& info) {
    _info = std::dynamic_pointer_cast<MenuScreenShowInfo>(info);
    if (!_info)
        return;
    // Needs `_info`, which the availability callbacks are read from.
    RefreshSideButtons();
    for (const auto& button : {_nextButton, _prevButton})
        button->OnClick.Add(this, &MenuSideButtonUiController::OnButtonClick);
    _info->Menu->OnMenuLocationSwitchEvent.Add(this, &MenuSideButtonUiController::RefreshSideButtons);
}

void MenuSideButtonUiController::Hide() {
    for (const auto& button : {_nextButton, _prevButton})
        button->OnClick.RemoveAll(this);
    // Emptying `_info` makes a second Hide skip the menu. The handlers use `_info` unchecked, so
    // they have to be removed along with it.
    if (const auto info = std::exchange(_info, {}))
        info->Menu->OnMenuLocationSwitchEvent.RemoveAll(this);
}

void MenuSideButtonUiController::RefreshSideButtons() {
    _nextButton->SetActive(_info->IsNextButtonAvailable());
    _prevButton->SetActive(_info->IsPrevButtonAvailable());
}

void BuildingDescriptionMenuUiController::Initialize(const ShowInfoPtr& info) {
    const auto menuInfo = std::dynamic_pointer_cast<MenuScreenShowInfo>(info);
    if (!menuInfo)
        return;
    _buildingChanges =
        menuInfo->Building->OnValueChangedEvent.Add(this, &BuildingDescriptionMenuUiController::SetBuilding);
    // The event reports changes only, so the present building is set by hand. This comes before
    // FollowLocation, whose immediate call to ShowWarning reads the building's completion.
    SetBuilding(menuInfo->Building->Value());
    _locationSwitches = FollowLocation(menuInfo->Menu, this, [this](const MenuLocationInfo& location) {
        _isLocationCompleted = location.IsLocationCompleted();
        ShowWarning();
    });
}

void BuildingDescriptionMenuUiController::Hide() {
    _buildingChanges.Cancel();
    _locationSwitches.Cancel();
}

// Without a building, the last text and completion flag stay. The new flag reaches the switcher at
// the next ShowWarning, on Show or a page turn.
void BuildingDescriptionMenuUiController::SetBuilding(Ref<Building> building) {
    if (!building)
        return;
    _descriptionText->SetText(building->BossMenuDescription());
    _isBuildingCompleted = building->IsComplete();
}

} // namespace game
