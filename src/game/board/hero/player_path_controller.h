#pragma once

#include "game/board/level/level_controller.h"

namespace game {

class CustomLineRenderer;
class Tile;

/// Draws the chain as a path from the hero, and takes it up as he runs.
class PlayerPathController : public LevelController {
public:
    void UpdatePath();
    /// Draws a path through these cells instead of the chain.
    void TutorialSelectedTiles(std::span<const Ref<Tile>> selectedTiles);
    /// Has `count` pieces of each kind ready in the pool, so that a chain that long draws without making any.
    void PreloadLines(int count);
    /// Removes whichever piece is first, partway through a step of that length.
    Task DestroyFirstLine(float moveTime);
    void DestroyAllLines();

private:
    void InitializeImpl() override;
    void DisposeImpl() override { UnsubscribeAll(); }
    void RemoveFirstLine();

    Required<CustomLineRenderer> _defaultLineRenderer;
    /// For the whole path, while it ends on something that lets it take a new colour.
    Required<CustomLineRenderer> _colorChangerLineRenderer;
    float _destroyLineCoef = 0;

    std::vector<Ref<CustomLineRenderer>> _lines;
    /// The chain's cells, kept between changes of the chain.
    std::vector<Ref<Tile>> _chainCells;

    BOOST_DESCRIBE_CLASS(PlayerPathController, (LevelController), (), (),
                         (_defaultLineRenderer, _colorChangerLineRenderer, _destroyLineCoef))
};

} // namespace game
