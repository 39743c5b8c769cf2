// The moving platform.
#pragma once

#include "framework/scene_kit/feedback/game_impact_info.h"
#include "game/board/tiles/simple_addons.h"

namespace game {

class GridController;

class BridgeTileAddonData : public VisualTileAddonData {
public:
    /// Steps of one cell along an axis, which lead back to where they began.
    std::vector<Vector2Int> MovingPath;

    void CheckPlace(const LevelCreateData& layout, Vector2Int cell) const override;

    BOOST_DESCRIBE_CLASS(BridgeTileAddonData, (VisualTileAddonData), (MovingPath), (), ())
};

class BridgeTileAddonConfig : public VisualTileAddonConfig {
public:
    /// In steps a second.
    float MovingSpeed = 1;
    bool IsCancelNoSelect = false;
    bool IsCancelNoRespawn = false;
    bool IsCancelAttack = false;
    /// An arrow that points right.
    Required<SceneObject> DirectionIndicator;
    Vector2 DirectionIndicatorOffset{0};
    GameImpactInfo MoveImpact;

    std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* data = nullptr) const override;
    std::shared_ptr<TileAddonData> CreateAddonData() const override;
    void WhenLoaded() override;

    BOOST_DESCRIBE_CLASS(BridgeTileAddonConfig, (VisualTileAddonConfig),
                         (MovingSpeed, IsCancelNoSelect, IsCancelNoRespawn, IsCancelAttack, DirectionIndicator,
                          DirectionIndicatorOffset, MoveImpact),
                         (), ())
};

/// Moves one step along its path each turn when the next cell is free, and carries whoever stands on it.
class BridgeAddon : public VisualAddon {
public:
    BridgeAddon(const BridgeTileAddonConfig& config, const BridgeTileAddonData* data);

    bool CancelNoSelect() const override { return _config->IsCancelNoSelect; }
    bool CancelNoRespawn() const override { return _config->IsCancelNoRespawn; }
    bool CancelAttack() const override { return _config->IsCancelAttack; }

    bool HasAction() const override { return !_isActionPerformed; }
    Task Action() override;
    void ReloadAction() override { _isActionPerformed = false; }

protected:
    void InitializeImpl() override;
    void DisposeImpl() override;

private:
    void RotateDirectionVisual();

    Ref<const BridgeTileAddonConfig> _config;
    std::vector<Vector2Int> _movingPath;
    size_t _moveIndex = 0;
    bool _isActionPerformed = false;
    Ref<GridController> _gridController;
    Ref<SceneObject> _spawnedDirectionVisual;
};

} // namespace game
