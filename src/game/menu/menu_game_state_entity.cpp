/*
 * Runs the menu state: Show clears away the level, picks the location, puts its building and
 * scenery in place, chooses the level to play and opens the menu screen. That screen is given
 * SwitchLocation for its side buttons. Paging changes only the view: the level and location handed
 * to GameGameStateEntity stay those that ChooseLevel set during Show. Initialize must run first,
 * since Locations throws until then.
 */
#include "game/menu/menu_game_state_entity.h"

#include "framework/levels/common_levels_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/state/game_container.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/utils/list_utills.h"
#include "game/flow/game_game_state_entity.h"
#include "game/menu/menu_screen.h"
#include "game/music/music_controller.h"

namespace game {

void MenuGameStateEntity::Initialize() {
    GameStateEntity::Initialize();
    const Ref<CommonLocationsSettings> settings = GetConfig<CommonLocationsSettings>();
    _tutorialLevelsCount = settings->TutorialLevelsCount();
    _locations.emplace(settings, _locationNameFormat);
}

void MenuGameStateEntity::Show() {
    GameStateEntity::Show();
    GameContainer::Instance()->SetMainCamera(_camera);
    CommonLevelsManager::Instance()->DestroyCurrentLevel();
    _menuLocationIndex = Locations().RefreshLevels();
    MusicController::Instance()->PlayMenuMusic(true);
    // Stores the active index that new buildings are compared with, so it comes before
    // SetCurrentLocation creates one.
    _menuBuildingController->Show(_menuLocationIndex);
    SetCurrentLocation(SideButtonType::None);
    ChooseLevel();
    ShowMenuScreen();

    // A finished building has its current entity completed on entry; the argument is true when no
    // state came before the menu.
    if (GetBuilding()->IsComplete())
        GetBuilding()->CurrentEntity()->Complete(GameStateManager::Instance()->PrevState() == GameState::None);
    ReplaceBackground();
}

void MenuGameStateEntity::ReplaceBackground() {
    if (_currentBackground)
        _currentBackground->Destroy();
    _currentBackground = Instantiate(GetBuilding()->MenuScreenBG(), _spawnBackgroundRoot);
}

void MenuGameStateEntity::Hide() {
    GameStateEntity::Hide();
    GameContainer::Instance()->SetMainCamera({});
    _menuBuildingController->Hide();
}

MenuLocations& MenuGameStateEntity::Locations() {
    // Borrows the const overload's check for emptiness; the cast is valid because this object is
    // not const here.
    return const_cast<MenuLocations&>(std::as_const(*this).Locations());
}

const MenuLocations& MenuGameStateEntity::Locations() const {
    if (!_locations)
        throw std::logic_error("the menu's locations are read before it is initialised");
    return *_locations;
}

bool MenuGameStateEntity::IsNextButtonAvailable() const {
    // With 3 locations, page 1 may go on to page 2 once its location is completed, but page 2 is
    // the last.
    return _menuLocationIndex < Locations().Count() - 1 && GetMenuLocationInfo().IsLocationCompleted();
}

void MenuGameStateEntity::SwitchLocation(SideButtonType type) {
    // The index is not checked against the range here, so the matching button must be available
    // before this is called.
    _menuLocationIndex += type == SideButtonType::Next ? 1 : type == SideButtonType::Prev ? -1 : 0;
    SetCurrentLocation(type);
    // The scenery behind the landmark belongs to the location in view, not to the one the menu opened on.
    ReplaceBackground();
}

void MenuGameStateEntity::SetCurrentLocation(SideButtonType type) {
    // A location of another kind leaves the building as it is, yet the event below is still
    // raised.
    if (const auto location = LocalLocationInfoImpl::Of(*GetMenuLocationInfo().LocationInfo))
        _menuBuildingController->SetNewBackground(location->BuildingPrefab(), _menuLocationIndex, type);
    OnMenuLocationSwitchEvent.Raise();
}

void MenuGameStateEntity::ChooseLevel() const {
    const std::shared_ptr<CommonLocationInfo>& location = GetMenuLocationInfo().LocationInfo;
    // A reference into the shared statistics, so picking the boss changes the stored index and not
    // just this choice: with 8 levels it becomes 7.
    int& levelIndex = *CommonStatisticsManagerData::CurrentLocationLevelIndex;
    // A finished building leads straight to the boss.
    if (GetBuilding()->IsComplete())
        levelIndex = location->LevelCount() - 1;
    GameGameStateEntity::Instance()->SetCreateLevelInfo(
        ListUtills::GetElementSafeByIndex(location->LevelInfos, levelIndex));
    GameGameStateEntity::Instance()->SetCreateLocationInfo(location);
}

void MenuGameStateEntity::ShowMenuScreen() {
    const auto info = std::make_shared<MenuScreenShowInfo>();
    info->OnSideButtonClick = {this, &MenuGameStateEntity::SwitchLocation};
    info->IsNextButtonAvailable = [this] { return IsNextButtonAvailable(); };
    info->IsPrevButtonAvailable = [this] { return IsPrevButtonAvailable(); };
    info->Menu = Ref<MenuGameStateEntity>(this);
    // With 12 levels completed and 4 tutorial levels, the number shown is 9.
    info->CurrentLevelNumber = CommonStatisticsManagerData::FullCompletedLevelsCount() - _tutorialLevelsCount + 1;
    info->Building = _menuBuildingController->GetBuilding();
    // The preview needs both a return from the Guns state and a complete building.
    info->ShowBossPreview = GameStateManager::Instance()->PrevState() == GameState::Guns && GetBuilding()->IsComplete();
    ScreensManager::Instance()->ShowScreen<MenuScreen>(info);
}

} // namespace game
