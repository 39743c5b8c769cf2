/*
 * Spawns the menu's building and slides to a neighbour on a page turn. Show must set the active
 * index first, because CreateBuilding compares with it to pick a building's state. Quick turns
 * gather buildings side by side under one root, until a slide gets to its end and FinishPaging
 * destroys all but the one in view.
 */
#include "game/menu/menu_building_controller.h"

#include "framework/utils/list_utills.h"

namespace game {

void MenuBuildingController::Validate() const {
    if (_clickTweenInfos.empty())
        throw ContentError("paging needs at least one entry in clickTweenInfos");
}

void MenuBuildingController::Show(int menuLocationIndex) {
    _activeIndex = menuLocationIndex;
    _buildingManager = BuildingManager::Instance();
}

void MenuBuildingController::SetNewBackground(const Ref<Building>& prefab, int menuLocationIndex, SideButtonType type) {
    // Hide leaves the holder filled, so a later visit to the menu takes the longer path below.
    if (!_building->Value()) {
        _building->SetValue(CreateBuilding(prefab, menuLocationIndex));
        return;
    }
    // No slide is running, so the building in view becomes number 0 of a new one.
    if (_switchCount == 0)
        _spawnedBuildings[_currentLocationNumber] = _building->Value();
    _moveTweener.Kill();

    _currentLocationNumber += type == SideButtonType::Next ? 1 : -1;
    // Two quick Next turns reach number 2: at an offset of 5 the building stands at 10 and the
    // root slides to -10, which brings it to the centre. A turn back then finds number 1 still in
    // the map.
    const float x = _newBackgroundSpawnOffset * static_cast<float>(_currentLocationNumber);
    Ref<Building>& building = _spawnedBuildings[_currentLocationNumber];
    if (!building) {
        building = CreateBuilding(prefab, menuLocationIndex);
        building->GetSceneObject().SetOffset({x, 0, 0});
    }
    _building->SetValue(building);

    const TweenInfo& timing = ListUtills::GetElementSafeByIndex(_clickTweenInfos, _switchCount++);
    _moveTweener = Tweens::AnchoredMove(_backgroundSpawnRoot, {-x, 0, 0}, timing.Duration, AxisConstraint::X)
                       .SetEase(timing.Curve)
                       .OnComplete({this, &MenuBuildingController::FinishPaging});
    // None was counted as a step back above; completing at once runs FinishPaging, which resets
    // the number and the offsets, so no slide is seen.
    if (type == SideButtonType::None)
        _moveTweener.Complete();
}

Ref<Building> MenuBuildingController::CreateBuilding(const Ref<Building>& prefab, int menuLocationIndex) const {
    const Ref<Building> building = Instantiate(prefab, _backgroundSpawnRoot);
    if (menuLocationIndex < _activeIndex)
        building->Initialize(BuildingState::Complete, std::numeric_limits<double>::max());
    else if (menuLocationIndex > _activeIndex)
        building->Initialize(BuildingState::Locked, 0);
    else
        building->Initialize(BuildingState::Active, *BuildingManagerSaveData::BuildingCollectedAmount);
    return building;
}

void MenuBuildingController::FinishPaging() {
    for (const auto& [number, building] : std::exchange(_spawnedBuildings, {}))
        if (number != _currentLocationNumber) {
            building->SetActive(false);
            building->GetSceneObject().Destroy();
        }
    // Reset only after the loop, which needs the number to spare the building in view.
    _switchCount = _currentLocationNumber = 0;
    // Both offsets are cleared together: 10 under a root at -10 is the same place as 0 under a
    // root at 0, so nothing jumps.
    _building->Value()->GetSceneObject().SetOffset({});
    _backgroundSpawnRoot->SetOffset({});
}

} // namespace game
