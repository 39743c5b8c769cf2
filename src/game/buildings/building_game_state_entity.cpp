/*
 * Lets the player pay bricks into the current location's building and tells the screen how far
 * that has got. Show spawns the building, puts it in the `_building` holder that the screen also
 * listens to, and sets State. AddResource books a payment and starts the icons' flight; their
 * landings start and stop the building's count, and the stop calls SetReadyState, which chooses
 * the next state. Hide empties the holder, so that a landing that comes later finds no building to
 * change.
 */
#include "game/buildings/building_game_state_entity.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/scene_kit/mono_behaviour_utils.h"
#include "framework/state/game_container.h"
#include "framework/ui/currency/common_universal_screen.h"
#include "framework/ui/currency/currency_animation_controller_base.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/buildings/building_manager.h"
#include "game/buildings/building_screen.h"
#include "game/buildings/tag_names.h"

namespace game {

void BuildingGameStateEntity::Show() {
    GameStateEntity::Show();
    const Ref<CommonLevelsManager> levels = CommonLevelsManager::Instance();
    levels->DestroyCurrentLevel();
    GameContainer::Instance()->SetMainCamera(_camera);
    GameContainer::Instance()->SetDefaultSpawnObjectsRoot(StateObject());

    const auto location = LocalLocationInfoImpl::Of(*levels->CurrentLocationsSettings()->CurrentLocation());
    if (!location) {
        // There is nothing to build in the tutorial.
        GameStateManager::Instance()->SetGameState(GameState::Game);
        // The holder is still empty here, which is why Hide tests for a building before it
        // disposes of one.
        return;
    }
    const Ref<Building> building = Instantiate(location->BuildingPrefab(), _buildingRoot);
    // The saved amount goes in first, because SetReadyState asks the building whether it is
    // complete.
    building->Initialize(BuildingState::Active, *BuildingManagerSaveData::BuildingCollectedAmount);
    _building->SetValue(building);
    SetReadyState();

    // Hide leaves the background standing, so the one from the last visit goes here.
    if (_currentBackground)
        _currentBackground->Destroy();
    _currentBackground = Instantiate(building->BuildingScreenBG(), _spawnBackgroundRoot);

    const auto info = std::make_shared<BuildingScreenShowInfo>();
    info->GameState = this;
    info->Building = _building;
    ScreensManager::Instance()->ShowScreen<BuildingScreen>(info);
}

void BuildingGameStateEntity::Hide() {
    GameStateEntity::Hide();
    ScreensManager::Instance()->HideScreen<BuildingScreen>();
    GameContainer::Instance()->SetMainCamera({});
    GameContainer::Instance()->SetDefaultSpawnObjectsRoot({});
    if (const Ref<Building> building = GetBuilding()) {
        building->Dispose();
        building->GetSceneObject().Destroy();
        _building->SetValue({});
    }
}

void BuildingGameStateEntity::SetReadyState() {
    const auto bricks = BuildingCurrencyHandler::Instance();
    if (!GetBuilding()->IsComplete()) {
        State.SetValue(MathUtils::IsEquals(bricks->Balance(), 0.0) ? ActiveBuildingState::NoResource
                                                                   : ActiveBuildingState::ReadyToAdd);
        return;
    }
    State.SetValue(ActiveBuildingState::FinishCollectItem);
    // Bricks left over are dropped once the building is complete.
    bricks->SetResource(0);
    GetBuilding()->CurrentEntity()->Upgrade();
}

void BuildingGameStateEntity::AddResource(Vector3 spawnPosition) {
    State.SetValue(ActiveBuildingState::Adding);
    const auto bricks = BuildingCurrencyHandler::Instance();
    const Ref<Building> building = GetBuilding();
    // A payment stops at the next upgrade: of 80 bricks with 50 to go, 50 are taken and 30 stay;
    // of 30, all go.
    const double amount = std::min(bricks->Balance(), building->AmountForNextUpgrade());

    const Vector2 target =
        MonoBehaviourUtils::GetScreenPosition(building->CurrentEntity()->TargetCurrencyPoint()->Position());
    const CurrencyAnimationSpawnInfo flight{
        .SpawnPosition = spawnPosition,
        .IsAnchoredPosition = true,
        .OverridenSpawnCount = MathUtils::RoundToInt(_flyCurrencyCount.Evaluate(static_cast<float>(amount))),
        .OverridenTargetPosition = Vector3(target, 0),
        .ControllerKey = CurrencyUiControllerTag::BuildingState};
    // The flight blocks no input, so the state may be left before it lands.
    const auto whenFirstLands = [=, this] {
        // A building that was left behind is skipped without loss, as the payment is already in
        // the saved amount from which Show initialises the next one.
        if (building == GetBuilding())
            building->StartAddAmount(amount);
    };
    const auto whenAllHaveLanded = [=, this] {
        if (building == GetBuilding())
            building->StopAddAmount(amount, {this, &BuildingGameStateEntity::SetReadyState});
    };

    // Paid first, because with no panel to fly from the callbacks run at once.
    bricks->RemoveResource(amount);
    *BuildingManagerSaveData::BuildingCollectedAmount += amount;
    // The callback for the last landing is passed before the one for the first.
    ScreensManager::Instance()->GetUniversalScreen<CommonUniversalScreen>()->PlayCurrencyAnimation(
        "Build", flight, {building, whenAllHaveLanded}, {building, whenFirstLands});
}

} // namespace game
