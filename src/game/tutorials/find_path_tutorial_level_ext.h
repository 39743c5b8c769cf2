// A hint for a player who hesitates: a chain of robots of one colour, shown by the hand.
#pragma once

#include <deque>

#include "framework/values/min_max.h"
#include "game/hud/level_tutorial_popup.h"
#include "game/level_extensions/level_extension_base.h"

namespace game {

class GridController;
class Tile;

/// Searches at random for a chain of same-coloured basic robots that starts beside the hero, and shows it again and
/// again until the player touches the board. It is on in every level that is not a lesson; the lessons switch it.
class FindPathTutorialLevelExt : public LevelExtensionBase {
public:
    void SetActive(bool isActive);
    bool IsActive() const { return _isActive; }
    /// A path is being shown.
    bool IsShowed() const { return _isShowed; }
    /// The path last found, from the hero's cell; empty when none was.
    const std::vector<Vector2Int>& FoundPath() const { return _foundPath; }

    void StopAll();
    void StartTutor() { StartFindPath(_tryFindPathDelay); }
    void StartFindPath(float delay);
    void FindPath();
    void RefreshGridColors();

private:
    using Coords = std::pair<int, int>;

    void InitializeImpl() override;
    void FinishImpl(bool isWin) override;

    /// The cells around one, in a fixed order, less those taken away.
    struct Around {
        std::array<Vector2Int, 8> cells{};
        std::size_t count = 0;

        bool empty() const { return count == 0; }
        const Vector2Int* begin() const { return cells.data(); }
        const Vector2Int* end() const { return cells.data() + count; }
        std::size_t size() const { return count; }
        void Erase(Vector2Int cell);
    };

    Around GetAroundTiles(Vector2Int cell) const;
    /// Depth first, in a random order. The result holds the deepest cell first. It searches with the kept buffers, so
    /// that a hint shown again and again makes nothing new.
    bool GetNextTile(Vector2Int start, const std::string& color, std::vector<Vector2Int>& excluded,
                     std::vector<Vector2Int>& result, int count);
    /// The buffer for what lies below a step at `depth`, the first step being at 0.
    std::vector<Vector2Int>& DeeperBuffer(int depth);
    void ShowPath(RecycledVector<Ref<Tile>> cells);
    void StartShowPath(float delay, RecycledVector<Ref<Tile>> cells);
    void InitGridColors();
    const std::string& ColorAt(Vector2Int cell) const;
    void RemoveLines() const;

    void LevelOnLevelInfoPopupClosed();
    void StatesOnLastStateFinished();
    void LevelOnFailStartMove();
    void GridOnTrySelect();
    void InventoryOnActivateInventory(bool isActive);
    void PlayerOnStartMoveToFinish(bool isForce);

    float _startLevelTryFindPathDelay = 3, _tryFindPathDelay = 3, _enableDurationOnLastTile = 1, _handSpeed = 2;
    /// In cells, the hero not counted.
    MinMaxInt _pathTilesRange{3, 6};
    int _attempsCount = 40;

    bool _isShowed = false, _isActive = false, _hasPopup = false;
    Ref<LevelTutorialPopup> _tutorPopup;
    int _currentAttempsCount = 0;
    Ref<GridController> _gridController;
    std::map<Coords, std::string> _gridColors;
    std::array<Vector2Int, 8> _offsets{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    std::vector<Vector2Int> _foundPath;
    std::vector<Vector2Int> _excluded, _found;
    /// A deque, so that a buffer stays where it is while the search below it adds more.
    std::deque<std::vector<Vector2Int>> _deeper;
    RoutineHandle _findDelay, _showRoutine;

    BOOST_DESCRIBE_CLASS(FindPathTutorialLevelExt, (LevelExtensionBase), (), (),
                         (_startLevelTryFindPathDelay, _tryFindPathDelay, _enableDurationOnLastTile, _handSpeed,
                          _pathTilesRange, _attempsCount))
};

} // namespace game
