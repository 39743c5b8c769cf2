// The marks that enemies put on the cells they are about to hit.
#pragma once

#include "game/game.h"

namespace game {

class Tile;

/// The pooled picture of a mark.
class TileHighlightVisual : public Component {
    BOOST_DESCRIBE_CLASS(TileHighlightVisual, (Component), (), (), ())
};

/// One mark on one cell, shared by the cell and by whoever put it there.
class TileHighlight {
public:
    explicit TileHighlight(Ref<TileHighlightVisual> visual = {}) : _visual(std::move(visual)) {}

    /// The template; a mark without one shows nothing, but still hides the older ones.
    void SetVisual(Ref<TileHighlightVisual> visual) { _visual = std::move(visual); }
    void Initialize(Ref<Tile> tile);
    void SetActive(bool isActive) const;
    void Dispose();

    /// Empty once disposed.
    Ref<Tile> GetTile() const { return _tile; }

private:
    Ref<TileHighlightVisual> _visual;
    Ref<TileHighlightVisual> _spawnedVisual;
    Ref<Tile> _tile;
};

} // namespace game
