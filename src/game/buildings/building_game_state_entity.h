#pragma once

#include "engine/render/camera.h"
#include "framework/state/game_state_entity.h"
#include "game/buildings/building.h"

namespace game {

enum class ActiveBuildingState { None, ReadyToAdd, Adding, FinishCollectItem, NoResource };
BOOST_DESCRIBE_ENUM(ActiveBuildingState, None, ReadyToAdd, Adding, FinishCollectItem, NoResource)

/// The view of `Guns`, where the player spends bricks on the current location's building.
class BuildingGameStateEntity : public GameStateEntity<BuildingGameStateEntity> {
public:
    ChangeableValue<ActiveBuildingState> State;

    void Show() override;
    void Hide() override;

    const Ref<Building>& GetBuilding() const { return _building->Value(); }
    /// Pays as much as the balance and the stage allow, at once; the building catches up as the currency lands.
    /// `spawnPosition` is in canvas units from the bottom left.
    void AddResource(Vector3 spawnPosition);

private:
    void SetReadyState();

    Required<Camera> _camera;
    Required<SceneObject> _buildingRoot, _spawnBackgroundRoot;
    /// How many icons fly for an amount.
    Curve _flyCurrencyCount;

    std::shared_ptr<BuildingHolder> _building = std::make_shared<BuildingHolder>();
    Ref<SceneObject> _currentBackground;

    BOOST_DESCRIBE_CLASS(BuildingGameStateEntity, (GameStateEntity<BuildingGameStateEntity>), (), (),
                         (_camera, _buildingRoot, _spawnBackgroundRoot, _flyCurrencyCount))
};

} // namespace game
