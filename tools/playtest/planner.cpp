/*
 * Works out one chain for the hero by trying steps on a model of the board. Each step copies a
 * Progress and passes through StepOnto, which decides both whether the cell is legal and what it
 * scores. The greedy way searches depth first on a limited budget and weighs each possible end by
 * what stopping there costs; the random way just walks from option to option. Both keep the cells
 * tried so far in _path, which must match the Progress in hand, because StepOnto reads it to
 * refuse a second visit.
 */
#include "playtest/planner.h"

#include "game/board/exit/level_final_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace playtest {

namespace {

constexpr int SearchSteps = 4000;

/// A chain so far.
struct Progress {
    Vector2Int At;
    /// Empty for any.
    std::string Color;
    // Occupants without armour add one and armoured ones take their armour away. After three plain
    // robots it is 3; armour 2 then leaves 1, and a second armour 2 is refused.
    int Counter = 0;
    bool CanGoOn = true;
    float Score = 0;
};

// Good for one plan: _path and _best are not cleared between calls, and the level is held by
// reference, so it must outlive the planner.
class Planner {
public:
    explicit Planner(const Level& level) : _level(level), _grid(*level.GetGridController()) {}

    Path Greedy() {
        for (const Progress& first : Continuations(Start())) {
            // The hero has at most eight neighbours, so each first step gets 4000 / 8 = 500
            // further steps, and a rich first direction cannot starve the others.
            _stepsLeft = SearchSteps / 8;
            Search(first);
        }
        return _best;
    }

    Path AtRandom(std::mt19937& random) {
        Progress progress = Start();
        // Aims at 1 to 10 cells, but ends sooner at a dead end. With no legal first step the path
        // stays empty.
        for (auto length = 1 + random() % 10; length > 0; --length) {
            const std::vector<Progress> options = Continuations(progress);
            if (options.empty())
                break;
            progress = options[random() % options.size()];
            _path.push_back(progress.At);
        }
        return _path;
    }

private:
    Progress Start() const { return {.At = _level.PlayerController()->Player()->Coords(), .Color = {}}; }
    bool IsExitOpen() const { return _level.FinalLevelController()->IsReadyForFinish(); }

    std::vector<Progress> Continuations(const Progress& from) const {
        std::vector<Progress> options;
        // The middle cell needs no test here: StepOnto refuses it as the hero's own at the start,
        // and as part of _path later.
        for (int y = 1; y >= -1 && from.CanGoOn; --y)
            for (int x = -1; x <= 1; ++x)
                if (const auto next = StepOnto(from, from.At + Vector2Int(x, y)))
                    options.push_back(*next);
        return options;
    }

    std::optional<Progress> StepOnto(Progress progress, Vector2Int cell) const {
        const Ref<Tile> tile = _grid.GetTileAtPosition(cell);
        if (!tile || !tile->CanBeSelected() || tile->HoldsPlayer() || std::ranges::count(_path, cell) > 0)
            return {};
        progress.At = cell;
        // Charged before the test for emptiness, so an empty cell that attacks costs 40 too.
        progress.Score -= tile->HasAttack() ? 40 : 0;
        if (tile->IsEmpty())
            return progress;
        if (tile->IsFinalTile()) {
            // The exit ends the chain, and its 1000 far outweighs any other single cell, which
            // adds 30 at most. While closed it is no legal step.
            progress.CanGoOn = false;
            progress.Score += 1000;
            return IsExitOpen() ? std::optional(progress) : std::nullopt;
        }

        Character& occupant = *tile->TileCharacter();
        const Ref<CharacterImplementation> kind = occupant.Implementation();
        const int armor = static_cast<int>(occupant.MinimalSize());
        const bool isOtherColor = kind->HasColor() && !progress.Color.empty() && progress.Color != kind->Color();
        if (!kind->CanBeSelected(const_cast<Level*>(&_level)) || armor > progress.Counter || isOtherColor)
            return {};
        if (kind->HasColor() || kind->IsColorChanger() || kind->ShouldClearPrevColor())
            progress.Color = kind->Color();
        // Armour equal to the counter is allowed and brings it to 0. An armoured occupant does not
        // also add its one.
        progress.Counter += armor > 0 ? -armor : 1;
        progress.CanGoOn = kind->CanContinueSelection();
        progress.Score += Worth(occupant);
        return progress;
    }

    float Worth(Character& occupant) const {
        const Ref<CharacterImplementation> kind = occupant.Implementation();
        if (kind->IsKey() || kind->IsChest())
            return 30;
        // A wanted, angry occupant that is loot gives 4 + 3 + 2 = 9; a plain unwanted one gives 1.
        return (IsWanted(occupant) ? 4 : 1) + (kind->IsAngry() ? 3 : 0) + (kind->IsLoot() ? 2 : 0);
    }

    bool IsWanted(const Character& occupant) const {
        return std::ranges::any_of(_level.GetLevelTargetController()->TargetInfos(), [&](const auto& target) {
            return !target->IsCompleted() && HasAnyFlag(target->Type, occupant.LevelTargetType());
        });
    }

    /// What it costs to stop here: the blows of those who are left, and the way to where the hero must go next.
    float CostOfStopping(Vector2Int cell) const {
        float cost = 0;
        for (const auto& [coords, tile] : _grid.Tiles()) {
            // Cells on the path count as cleared: their occupants strike no blow, and a key among
            // them no longer draws the hero.
            if (tile->IsEmpty() || std::ranges::count(_path, coords) > 0)
                continue;
            const Ref<CharacterImplementation> kind = tile->TileCharacter()->Implementation();
            if (kind->HasAttack() && std::ranges::count(kind->GetAttackTiles(), cell) > 0)
                cost += 35;
            // The exit draws the hero while it is open, and a chest while it can be selected. A
            // key three cells away costs 18, about half of one attacker's 35.
            if (tile->IsFinalTile() ? IsExitOpen() : kind->IsKey() || (kind->IsChest() && kind->Selectable()))
                cost += 6 * glm::distance(Vector2(coords), Vector2(cell));
        }
        return cost;
    }

    void Search(const Progress& progress) {
        _path.push_back(progress.At);
        // The cost is never negative, so a raw score that does not beat the best cannot win, and
        // the scan of the whole grid is spared.
        if (progress.Score > _bestScore) {
            if (const float score = progress.Score - CostOfStopping(progress.At); score > _bestScore) {
                _bestScore = score;
                _best = _path;
            }
        }
        // The budget is shared by the whole recursion, so the first branches go deep and later
        // ones may get nothing once it runs out.
        for (const Progress& next : Continuations(progress))
            if (_stepsLeft-- > 0)
                Search(next);
        // Frees the cell again for the sibling branches.
        _path.pop_back();
    }

    const Level& _level;
    const GridController& _grid;
    Path _path, _best;
    // Lets a first chain win even with a negative score, so Greedy comes back empty only when no
    // first step is legal.
    float _bestScore = -std::numeric_limits<float>::infinity();
    int _stepsLeft = 0;
};

} // namespace

Path PlanGreedily(const Level& level) {
    return Planner(level).Greedy();
}

Path PlanAtRandom(const Level& level, std::mt19937& random) {
    return Planner(level).AtRandom(random);
}

} // namespace playtest
