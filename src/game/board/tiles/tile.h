#pragma once

#include "engine/tween/tween.h"
#include "framework/levels/level_entity.h"
#include "game/game.h"

namespace engine {
class Collider2D;
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

class AttackImplementation;
class Character;
class IDamageable;
class TileAddon;
class TileHighlight;
enum class CharacterType;

/// The rank of one kind of attack state's highlights among those of the other kinds.
class HighlightTypeOrderer {
public:
    int Index = 0;

    const ClassRef<AttackImplementation>& AttackImplementationType() const { return _attackImplementation; }

private:
    ClassRef<AttackImplementation> _attackImplementation;

    BOOST_DESCRIBE_CLASS(HighlightTypeOrderer, (), (Index), (), (_attackImplementation))
};

/// One cell of the board. It holds at most one occupant, the add-ons that decide what may happen on it, and a stack
/// of threat marks of which only the newest shows.
class Tile : public LevelEntity {
public:
    void Initialize();
    /// Disposes the occupant.
    void Dispose();

    /// Where occupants, add-on visuals and marks stand. Unless authored, the cell's own object.
    const Ref<SceneObject>& Root() const { return _root; }
    /// How a level editor pictures the cell.
    const Ref<Sprite>& TileEditorSprite() const { return _tileEditorSprite; }
    Vector2Int TileCoords() const { return _tileCoords; }
    void SetTileCoords(Vector2Int coords) { _tileCoords = coords; }
    /// The cell under one of this object's colliders; a finish cell has one for each cell that it covers.
    Vector2Int GetTileCoords(const Ref<Collider2D>& collider) const;
    int CellSize() const { return _cellSize; }
    void SetCellSize(int size) { _cellSize = size; }
    bool IsFinalTile() const { return _isFinalTile; }
    void SetIsFinalTile(bool isFinal) { _isFinalTile = isFinal; }

    /// No occupant, or a dead one.
    bool IsEmpty() const;
    /// A living occupant of that kind.
    bool Holds(CharacterType type) const;
    bool HoldsPlayer() const;
    Ref<Character> TileCharacter() const { return _character; }
    /// Only stores the occupant, which leaves again when it is killed.
    void SetTileCharacter(Ref<Character> character);
    /// Lets a character enter, or clears the cell. A trap hits whoever enters, except loot, which disarms it.
    Task SetCharacter(Ref<Character> character);
    /// Gives the occupant its selected look, or takes it away.
    void SetSelected() const;
    void ResetTile() const;

    bool CanBeSelected() const;
    bool CanSpawnEnemy() const;
    bool HasAttack() const;
    bool HasAction() const;
    Task Attack(Ref<Character> target);
    Task PerformAction();
    void ReloadActions() const;

    const std::vector<std::shared_ptr<TileAddon>>& Addons() const { return _tileAddons; }
    /// The first add-on that is a T, or null.
    template <class T>
    std::shared_ptr<T> FindAddon() const {
        for (const auto& addon : _tileAddons)
            if (auto match = std::dynamic_pointer_cast<T>(addon))
                return match;
        return nullptr;
    }
    void SetAddons(const std::vector<std::shared_ptr<TileAddon>>& addons);
    /// Appends without initialising. With `tryPlayerAttack`, a trap hits a hero who stands here at once.
    void SetAddon(std::shared_ptr<TileAddon> addon, bool tryPlayerAttack);
    /// Appends and initialises; a cell that attacks already is re-armed instead.
    void AddNewAddon(std::shared_ptr<TileAddon> addon);
    void RemoveAddon(std::shared_ptr<TileAddon> addon, bool isDisposed);
    void ClearAllAddons();
    void RemoveAttackAddons();
    /// For an add-on that is spent: it goes when the running attack or action pass ends.
    void AddToDisposeList(std::shared_ptr<TileAddon> addon);
    void DisposeMarkedAddons();

    /// Null only refreshes, in both.
    void ActivateTileHighlights(std::shared_ptr<TileHighlight> highlight);
    void DeactivateTileHighlights(std::shared_ptr<TileHighlight> highlight);
    void RefreshActiveHighLights() const;
    void ClearTileHighlights();
    /// Oldest first.
    const std::vector<std::shared_ptr<TileHighlight>>& Highlights() const { return _tileHighlights; }

    void WhenLoaded() override;

private:
    void CharacterOnKilled(Ref<IDamageable> killed);

    std::vector<std::shared_ptr<TileAddon>> _tileAddons;
    Ref<Sprite> _tileEditorSprite;
    Ref<SceneObject> _root;
    // A fade of the highlights, and their order by attack state; the cell's marks use neither.
    float _alphaFrom = 0.5f, _alphaTo = 0.8f, _alphaTime = 1;
    std::vector<HighlightTypeOrderer> _highlightTypeOrder;
    /// Nothing starts it yet; a disposed cell stops it.
    Tween _highlightTween;
    /// Every other cell's floor shows the second picture, as on a chessboard.
    Ref<SpriteRenderer> _floor;
    Ref<Sprite> _alternateFloor;

    Ref<Character> _character;
    Vector2Int _tileCoords{0, 0};
    std::vector<std::shared_ptr<TileAddon>> _disposeAddonsList;
    std::vector<std::shared_ptr<TileHighlight>> _tileHighlights;
    int _cellSize = 1;
    bool _isFinalTile = false;

    BOOST_DESCRIBE_CLASS(Tile, (LevelEntity), (), (),
                         (_tileAddons, _tileEditorSprite, _root, _alphaFrom, _alphaTo, _alphaTime, _highlightTypeOrder,
                          _floor, _alternateFloor))
};

} // namespace game
