// The two layers that most attack states build on, which warn the player: marks on cells, and anger.
#pragma once

#include "game/board/tiles/tile_highlight.h"
#include "game/enemies/attack_implementation.h"

namespace game {

class EnemyImplementation;
struct TimedStep;

/// The mark to use when the attack is that many turns away.
struct TileHighlightEntity {
    Ref<TileHighlightVisual> HighlightPrefab;
    int TimeToAttack = 0;

    BOOST_DESCRIBE_CLASS(TileHighlightEntity, (), (HighlightPrefab, TimeToAttack), (), ())
};

/// Marks the cells that it threatens: in every turn, or else only while the player looks at the enemy.
class HighlightAttackTilesEnemy : public AttackImplementation {
public:
    bool IsAttackState() const override { return false; }
    bool HasAttack() const override { return true; }
    std::shared_ptr<TileHighlight> GetCurrentHighlight() override;
    /// Asking for a preview that is shown already hides it.
    void SetActiveAttackHighlightTiles(bool isActive) override;
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;
    Task AttackOnDeath(Ref<Character> attackerCharacter) override;

protected:
    void DisposeImpl() override;
    void RemoveAttackHighlightTiles() { Unmark(_tilesHighlight); }

    /// Moves the body towards a cell and starts `hit` on the way; ends when both are over.
    Task Step(Vector3 target, TimedStep step, std::function<Task()> hit);
    /// The same, with the enemy's own hit on that cell.
    Task StepAndHit(Ref<Tile> tile, TimedStep step);
    /// The cell at the enemy's coordinates.
    Ref<Tile> OwnTile() const;
    /// Clears that cell, unless another has taken it.
    void LeaveTile() const;
    /// Leaves the cell to whatever the state spawns on attack, and takes another.
    Task Relocate(Ref<Tile> tile);

private:
    using Marks = std::vector<std::shared_ptr<TileHighlight>>;

    void MarkThreatenedCells(Marks& marks);
    static void Unmark(Marks& marks);

    std::vector<TileHighlightEntity> _tileHighlights;
    /// Marks in every turn, and then shows no preview.
    bool _useHighlightTile = false;
    bool _useHighlightTileByNoSelectableTile = true;
    bool _disableHighlightAfterAttackStarts = false;

    Marks _tilesHighlight, _selectTilesHighlight;

    BOOST_DESCRIBE_CLASS(HighlightAttackTilesEnemy, (AttackImplementation), (), (),
                         (_tileHighlights, _useHighlightTile, _useHighlightTileByNoSelectableTile,
                          _disableHighlightAfterAttackStarts))
};

/// Can anger its enemy before an attack, and calms it with the attack.
class AngryEnemyState : public HighlightAttackTilesEnemy {
public:
    Task PreAttack() override;
    Task Attack() override;
    Task FinishAttack() override;

protected:
    void InitializeImpl() override;
    Task DisableAnger(float delay);

    Ref<EnemyImplementation> _enemy;

private:
    bool _useAngry = false;
    bool _disableAngerAfterFinishState = true;
    bool _disableAngerAfterAttackStarts = false;
    float _disableAngerAfterAttackStartsDelay = 0;

    BOOST_DESCRIBE_CLASS(AngryEnemyState, (HighlightAttackTilesEnemy), (), (),
                         (_useAngry, _disableAngerAfterFinishState, _disableAngerAfterAttackStarts,
                          _disableAngerAfterAttackStartsDelay))
};

} // namespace game
