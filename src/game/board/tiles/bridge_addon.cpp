/*
 * Carries a platform around a closed loop of cells, one step per completed action. The step at
 * _moveIndex picks the next cell; the picture and any living occupant glide there together, and
 * then the add-on passes from the old tile to the new one without being disposed. An arrow on the
 * picture is turned after each move to show the coming step. Initialization must run before
 * Action, which needs the grid controller and the spawned picture.
 */
#include "game/board/tiles/bridge_addon.h"

#include "engine/tween/tweens.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

// Walks the path from the cell and tests each stop: from (2,3), steps (1,0) and (-1,0) visit (3,3)
// and return, so they pass. An empty path passes too, and gives a platform that stays put.
void BridgeTileAddonData::CheckPlace(const LevelCreateData& layout, Vector2Int cell) const {
    Vector2Int reached = cell;
    for (const Vector2Int& step : MovingPath) {
        if (std::abs(step.x) + std::abs(step.y) != 1)
            throw ContentError("a platform moves one cell at a time, along a row or a column");
        reached += step;
        if (!layout.HasCell(reached))
            throw ContentError("a platform's path leaves the board");
    }
    if (reached != cell)
        throw ContentError("a platform's path must lead back to where it began");
}

std::shared_ptr<TileAddon> BridgeTileAddonConfig::CreateAddon(const TileAddonData* data) const {
    return std::make_shared<BridgeAddon>(*this, dynamic_cast<const BridgeTileAddonData*>(data));
}

std::shared_ptr<TileAddonData> BridgeTileAddonConfig::CreateAddonData() const {
    return std::make_shared<BridgeTileAddonData>();
}

void BridgeTileAddonConfig::WhenLoaded() {
    if (!Visual || MovingSpeed <= 0)
        throw ContentError("a platform needs a visual, and a movingSpeed above 0");
}

BridgeAddon::BridgeAddon(const BridgeTileAddonConfig& config, const BridgeTileAddonData* data)
    : VisualAddon(config), _config(&config) {
    if (data)
        _movingPath = data->MovingPath;
}

void BridgeAddon::InitializeImpl() {
    VisualAddon::InitializeImpl();
    _moveIndex = 0;
    _gridController = Main()->GetComponentInParent<Level>()->GetGridController();
    if (!_movingPath.empty())
        RotateDirectionVisual();
}

void BridgeAddon::DisposeImpl() {
    // The arrow must not ride into the pool, where the next platform would find it.
    if (Ref<SceneObject> arrow = std::exchange(_spawnedDirectionVisual, {}))
        arrow->Destroy();
    VisualAddon::DisposeImpl();
}

Task BridgeAddon::Action() {
    if (_movingPath.empty())
        co_return;
    Ref<Tile> current = Main();
    Ref<Tile> target = _gridController->GetTileAtPosition(current->TileCoords() + _movingPath[_moveIndex]);
    // A blocked step leaves _moveIndex and _isActionPerformed as they were, so the next action
    // tries the same step again.
    if (!target || !target->IsEmpty())
        co_return;

    Vector3 destination = target->Root()->Position();
    float duration = 1 / _config->MovingSpeed;
    // Not awaited, so that the rider glides alongside the platform, with the same target and
    // duration.
    if (!current->IsEmpty())
        Tweens::Move(current->TileCharacter()->CenterPoint(), destination, duration);
    _config->MoveImpact.Impact();
    co_await Tweens::Move(&SpawnedVisual()->GetSceneObject(), destination, duration);

    _moveIndex = (_moveIndex + 1) % _movingPath.size();
    RotateDirectionVisual();
    // Passing false keeps the add-on alive, with its picture and path position, while it changes
    // tiles.
    current->RemoveAddon(Shared(), false);
    target->SetAddon(Shared(), true);
    if (!current->IsEmpty()) {
        Ref<Character> rider = current->TileCharacter();
        if (current->HoldsPlayer())
            _gridController->SetPlayerTilePosition(target->TileCoords());
        co_await current->SetCharacter(nullptr);
        co_await target->SetCharacter(rider);
    }
    SetMain(target);
    // Until ReloadAction clears this, HasAction is false, so the target cell cannot move the
    // platform a second time.
    _isActionPerformed = true;
}

void BridgeAddon::RotateDirectionVisual() {
    if (!_spawnedDirectionVisual) {
        SceneObject& platform = SpawnedVisual()->GetSceneObject();
        Vector3 position = platform.Position() + Vector3(_config->DirectionIndicatorOffset, 0);
        _spawnedDirectionVisual = Instantiate(_config->DirectionIndicator, position, {}, &platform);
    }
    _spawnedDirectionVisual->SetRight(_movingPath[_moveIndex]);
}

} // namespace game
