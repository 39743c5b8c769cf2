#pragma once

#include "framework/levels/common_level.h"
#include "framework/values/changeable_value.h"
#include "game/game.h"

namespace engine {
class Collider2D;
}

namespace framework {
class CommonInputReader;
}

namespace game {

class GridController;
class HighlightGridController;
class InventoryController;
class LevelCameraController;
class LevelEnemiesController;
class LevelFinalController;
class LevelFinishController;
class LevelLootController;
class LevelPlayerController;
class LevelStartupController;
class LevelStateController;
class LevelTargetController;
class PlayerPathController;
class SpawnerController;

/// A running board. It owns the controllers that play it, and turns touches into a chain and the chain into a move.
class Level : public CommonLevel {
public:
    /// With every change of the chain, OnLastTileChanged first.
    Event<> OnLastTileChanged, OnLineChanged;
    Event<> OnMoveStarts;
    /// A move was asked for with nothing drawn.
    Event<> OnFailStartMove;
    /// The opening actions are done, and the first turn can begin.
    Event<> OnLevelInfoPopupClosed;
    Event<> OnAllRewardsFinished;

    /// The level that is being played, or that was played last.
    static Ref<Level> Current();

    void Initialize() override;
    void StartLevel() override;
    /// `callback` runs when the intro ends.
    void PlayStartup(Action callback) const;
    /// Shows the level's card once the HUD is up, or goes on without one.
    Task ShowLevelTargetsPopup() const;
    /// Plays the opening actions, and then begins the first turn.
    Task CloseLevelInfoPopup();
    /// The HUD is up, and passes the touches on the board to the level. A quick intro can end before that, while the
    /// screen that was up before is still leaving.
    void HudShown() { _hudShown.Set(); }

    /// Its cells, exit and characters, then its hero, opening and exit gate, less the characters that their pools hold
    /// parked.
    std::vector<Ref<SceneObject>> TemplatesToCopy() const override;
    /// The letters of the goal that its card tells.
    void MakeAhead() const override;

    Ref<SpawnerController> GetSpawnerController() const;
    Ref<GridController> GetGridController() const;
    Ref<InventoryController> GetInventoryController() const;
    Ref<LevelPlayerController> PlayerController() const;
    Ref<LevelFinalController> FinalLevelController() const;
    Ref<LevelEnemiesController> EnemiesLevelController() const;
    Ref<LevelStateController> StateController() const;
    Ref<PlayerPathController> GetPlayerPathController() const;
    Ref<HighlightGridController> HighlightController() const;
    Ref<LevelStartupController> StartupController() const;
    Ref<LevelFinishController> FinishController() const;
    Ref<LevelCameraController> GetLevelCameraController() const;
    Ref<LevelLootController> LootController() const;
    Ref<LevelTargetController> GetLevelTargetController() const;

    /// Open and close the board to touches.
    void InitializeLevelInput();
    void DisposeLevelInput();
    ChangeableValue<bool>& IsLockInput() { return _isLockInput; }
    void TrySelect(const Ref<Collider2D>& hit, bool isStartSelected) const;
    void ChangeSelectedTile() const { OnLastTileChanged.Raise(); }
    /// Commits the chain. Forced, it does so even with an empty one.
    void MakeMove(bool isForce);
    int Moves() const { return _moves; }
    /// The number that the level's cards show: its place among the training levels, or among the others after them.
    int ShownNumber() const;

    /// After an item has acted instead of the hero, the board does not strike back.
    bool LastActionIsInventory() const { return _lastActionIsInventory; }
    void SetLastActionIsInventory(bool isInventory) { _lastActionIsInventory = isInventory; }

    float BuildingCurrencyReward() const { return _buildingCurrencyReward; }
    /// False while rewards are flying to the HUD.
    bool IsAllRewardsFinished() const { return _isAllRewardsFinished; }
    void SpawnRewards() { _isAllRewardsFinished = false; }
    void AllRewardsFinish();

private:
    void DisposeImpl() override;
    void PostFinishImpl(bool isWin) override;
    void TouchAt(Vector2 screenPoint, bool isStartSelected) const;
    void Release();

    Required<CommonInputReader> _levelInput;
    Owned<SpawnerController> _spawnerController;
    Owned<GridController> _gridController;
    Owned<InventoryController> _inventoryController;
    Owned<LevelPlayerController> _playerController;
    Owned<LevelFinalController> _finalLevelController;
    Owned<LevelEnemiesController> _enemiesLevelController;
    Owned<LevelStateController> _stateController;
    Owned<PlayerPathController> _playerPathController;
    Owned<HighlightGridController> _highlightController;
    Owned<LevelStartupController> _startupController;
    Owned<LevelFinishController> _finishController;
    Owned<LevelCameraController> _levelCameraController;
    Owned<LevelLootController> _lootController;
    Owned<LevelTargetController> _levelTargetController;
    /// Above 0, it multiplies the building currency that a win gives.
    float _buildingCurrencyReward = 0;

    ChangeableValue<bool> _isLockInput;
    Latch _hudShown;
    int _moves = 0;
    bool _lastActionIsInventory = false, _isAllRewardsFinished = true;

    BOOST_DESCRIBE_CLASS(Level, (CommonLevel), (), (),
                         (_levelInput, _spawnerController, _gridController, _inventoryController, _playerController,
                          _finalLevelController, _enemiesLevelController, _stateController, _playerPathController,
                          _highlightController, _startupController, _finishController, _levelCameraController,
                          _lootController, _levelTargetController, _buildingCurrencyReward))
};

} // namespace game
