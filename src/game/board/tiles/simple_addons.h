// The add-ons that only show a picture or change one rule of their cell.
#pragma once

#include "game/board/tiles/tile_addon.h"

namespace game {

/// The pooled picture of an add-on.
class TileAddonVisual : public Component {
    BOOST_DESCRIBE_CLASS(TileAddonVisual, (Component), (), (), ())
};

class VisualTileAddonData : public TileAddonData {
    BOOST_DESCRIBE_CLASS(VisualTileAddonData, (TileAddonData), (), (), ())
};

class VisualTileAddonConfig : public TileAddonConfigBase {
public:
    Ref<TileAddonVisual> Visual;

    std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* data = nullptr) const override;
    std::shared_ptr<TileAddonData> CreateAddonData() const override;

    BOOST_DESCRIBE_CLASS(VisualTileAddonConfig, (TileAddonConfigBase), (Visual), (), ())
};

/// Shows a picture on its cell.
class VisualAddon : public TileAddon {
public:
    explicit VisualAddon(const VisualTileAddonConfig& config) : _visual(config.Visual) {}

    const Ref<TileAddonVisual>& SpawnedVisual() const { return _spawnedVisual; }

protected:
    void InitializeImpl() override;
    void DisposeImpl() override;

private:
    Ref<TileAddonVisual> _visual;
    Ref<TileAddonVisual> _spawnedVisual;
};

/// The configuration of an add-on that has nothing to configure.
template <class Addon, class Data>
class PlainTileAddonConfig : public TileAddonConfigBase {
public:
    std::shared_ptr<TileAddon> CreateAddon(const TileAddonData* = nullptr) const override {
        return std::make_shared<Addon>();
    }
    std::shared_ptr<TileAddonData> CreateAddonData() const override { return std::make_shared<Data>(); }
};

/// Nothing is spawned or dropped onto the cell.
class NoRespawnTile : public TileAddon {
public:
    bool CanSpawnEnemy() const override { return false; }

    BOOST_DESCRIBE_CLASS(NoRespawnTile, (TileAddon), (), (), ())
};

class NoRespawnTileAddonData : public TileAddonData {
    BOOST_DESCRIBE_CLASS(NoRespawnTileAddonData, (TileAddonData), (), (), ())
};

class NoRespawnTileAddonConfig : public PlainTileAddonConfig<NoRespawnTile, NoRespawnTileAddonData> {
    BOOST_DESCRIBE_CLASS(NoRespawnTileAddonConfig, (TileAddonConfigBase), (), (), ())
};

/// The cell cannot join a chain.
class NotSelectableTile : public TileAddon {
public:
    bool CanBeSelected() const override { return false; }

    BOOST_DESCRIBE_CLASS(NotSelectableTile, (TileAddon), (), (), ())
};

class NotSelectableTileAddonData : public TileAddonData {
    BOOST_DESCRIBE_CLASS(NotSelectableTileAddonData, (TileAddonData), (), (), ())
};

class NotSelectableTileAddonConfig : public PlainTileAddonConfig<NotSelectableTile, NotSelectableTileAddonData> {
    BOOST_DESCRIBE_CLASS(NotSelectableTileAddonConfig, (TileAddonConfigBase), (), (), ())
};

/// Marks the finish cell, and changes no rule.
class FinalAddon : public TileAddon {
    BOOST_DESCRIBE_CLASS(FinalAddon, (TileAddon), (), (), ())
};

class FinalTileAddonData : public TileAddonData {
    BOOST_DESCRIBE_CLASS(FinalTileAddonData, (TileAddonData), (), (), ())
};

class FinalTileAddonConfig : public PlainTileAddonConfig<FinalAddon, FinalTileAddonData> {
    BOOST_DESCRIBE_CLASS(FinalTileAddonConfig, (TileAddonConfigBase), (), (), ())
};

} // namespace game
