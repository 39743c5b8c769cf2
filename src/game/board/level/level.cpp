/*
 * Sets up and takes down the controllers of a running board and carries touches to them. A press
 * or a drag becomes a world point, then a collider, then a tile, which goes to the grid's chain or
 * to the active inventory item. Letting go either commits the chain to the state controller or
 * clears it. Touch handlers are connected just between InitializeLevelInput and DisposeLevelInput,
 * while the other subscriptions last from Initialize to DisposeImpl.
 */
#include "game/board/level/level.h"

#include "engine/assets/localization.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "framework/camera/camera_controller.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/pool/default_pool.h"
#include "framework/scene_kit/input/common_input_reader.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/board/exit/level_final_controller.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/hero/player_path_controller.h"
#include "game/board/level/highlight_grid_controller.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/level/level_startup_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/tile.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"
#include "game/inventory/inventory_controller.h"
#include "game/music/music_controller.h"

namespace game {

Ref<Level> Level::Current() {
    return CommonLevelsManager::Instance()->GetCurrentLevel<Level>();
}

// Does nothing without a target controller or with an empty goal. The goal is translated first,
// because the letters to prepare are those of the shown text.
void Level::MakeAhead() const {
    // The card is drawn in the default font.
    if (_levelTargetController && !_levelTargetController->LevelGoalText().empty())
        Font::Default().MakeFieldsAhead(Translate(_levelTargetController->LevelGoalText()));
}

// The list holds one entry for each copy that will be needed, so a template used many times is
// repeated: a board of 40 tiles gives 40 entries of the tile prefab, and the finish tile one more.
std::vector<Ref<SceneObject>> Level::TemplatesToCopy() const {
    const LevelCreateData& layout = _gridController->Layout();
    std::vector<Ref<SceneObject>> templates;
    auto add = [&](const Ref<Component>& prefab) {
        if (prefab)
            templates.emplace_back(&prefab->GetSceneObject());
    };
    for (std::size_t tile = 0; tile < layout.Tiles.size(); ++tile)
        add(layout.MainData.TilePrefab);
    add(layout.MainData.FinishTilePrefab);
    // A pooled character is taken from among the parked ones first, as many as there are.
    std::map<const Character*, int> parked;
    // Takes from the parked count before it asks for a copy. With 3 parked and 5 placed from the
    // same template, the first three bring the count from 3 to 0 and the last two are added to the
    // list.
    auto addCharacter = [&](const Ref<Character>& character) {
        if (!character)
            return;
        if (character->IsPoolable() && DefaultPoolManager::HasInstance()) {
            // The pool is asked once per template, at its first use. The map outlives the calls,
            // so the hero below draws on what the placed characters have left.
            auto [left, isNew] = parked.try_emplace(character.Get(), 0);
            if (isNew)
                left->second = DefaultPoolManager::Instance()->ParkedCount(character);
            if (left->second > 0) {
                --left->second;
                return;
            }
        }
        add(character);
    };
    for (const LevelEntitySpawnInfo& entity : layout.Entities)
        addCharacter(entity.Prefab.As<Character>());
    // Then what the level's setting up copies after its board: the hero, the opening and the exit.
    addCharacter(_playerController->PlayerTemplate());
    add(_startupController->ContainerTemplate());
    for (const Ref<Component>& prefab : _finishController->Templates())
        add(prefab);
    return templates;
}

void Level::Initialize() {
    CommonLevel::Initialize();
    ScreensManager::Instance()->BlockUi(ScreenBlockType::Custom1);

    // The enemies are listed as the grid spawns them, and the targets need the exit.
    _levelCameraController->Initialize(this);
    _spawnerController->Initialize(this);
    _enemiesLevelController->Initialize(this);
    _gridController->Initialize(this);
    // Subscribed before CreateGrid, so that a line change raised while the grid is being built is
    // passed on too.
    _gridController->OnLineChanged.Add(this, [this] {
        OnLastTileChanged.Raise();
        OnLineChanged.Raise();
    });
    _gridController->CreateGrid();
    _playerController->Initialize(this);
    _playerPathController->Initialize(this);
    _finalLevelController->Initialize(this);
    _stateController->Initialize(this);
    _highlightController->Initialize(this);
    _inventoryController->Initialize(this);
    _startupController->Initialize(this);
    _finishController->Initialize(this);
    _lootController->Initialize(this);
    _levelTargetController->Initialize(this);

    _levelInput->Initialize();
    // The level has no touch handlers yet, so the board is marked as locked until
    // InitializeLevelInput connects them.
    _isLockInput.SetValue(true);
    if (!IsTutorial())
        MusicController::Instance()->PlayGameMusic(true);
    // The spawner and the enemies learn through this that the finish is ready. The container is
    // reached through the finish controller, so this follows that controller's Initialize.
    _finishController->Container()->OnReadyFinished.Add(this, [this] {
        _spawnerController->ReadyFinish();
        _enemiesLevelController->ReadyFinish();
    });
}

void Level::DisposeImpl() {
    CommonLevel::DisposeImpl();
    // Taken off first, while the finish controller that leads to the container is not yet
    // disposed.
    _finishController->Container()->OnReadyFinished.RemoveAll(this);
    _levelInput->Dispose();
    _spawnerController->Dispose();
    _gridController->Dispose();
    // Stays connected through the grid's own Dispose, so a line change raised there still reaches
    // the level's listeners.
    _gridController->OnLineChanged.RemoveAll(this);
    _playerPathController->Dispose();
    _playerController->Dispose();
    _finalLevelController->Dispose();
    _stateController->Dispose();
    _enemiesLevelController->Dispose();
    _highlightController->Dispose();
    _startupController->Dispose();
    _finishController->Dispose();
    _lootController->Dispose();
    _levelTargetController->Dispose();
}

// The inventory is told that the level is over after a win and a loss alike.
void Level::PostFinishImpl(bool isWin) {
    CommonLevel::PostFinishImpl(isWin);
    _inventoryController->FinishLevel();
}

void Level::StartLevel() {
    CommonLevel::StartLevel();
    SetEnabled(true);
}

void Level::PlayStartup(Action callback) const {
    _startupController->Play(std::move(callback));
}

Task Level::ShowLevelTargetsPopup() const {
    // The card tells of the item that the HUD puts forward and flies it to its button, and the first turn, which
    // follows the card, would lose its first touch without the HUD.
    co_await _hudShown.Wait();
    // The popup is not awaited: the task ends when this call returns, not when the card is closed.
    _levelTargetController->ShowPopup();
}

Task Level::CloseLevelInfoPopup() {
    // The event must wait for the opening actions, since its listeners take it as the sign that
    // the first turn can begin.
    co_await _gridController->StartActions();
    OnLevelInfoPopupClosed.Raise();
}

Ref<SpawnerController> Level::GetSpawnerController() const {
    return _spawnerController;
}

Ref<GridController> Level::GetGridController() const {
    return _gridController;
}

Ref<InventoryController> Level::GetInventoryController() const {
    return _inventoryController;
}

Ref<LevelPlayerController> Level::PlayerController() const {
    return _playerController;
}

Ref<LevelFinalController> Level::FinalLevelController() const {
    return _finalLevelController;
}

Ref<LevelEnemiesController> Level::EnemiesLevelController() const {
    return _enemiesLevelController;
}

Ref<LevelStateController> Level::StateController() const {
    return _stateController;
}

Ref<PlayerPathController> Level::GetPlayerPathController() const {
    return _playerPathController;
}

Ref<HighlightGridController> Level::HighlightController() const {
    return _highlightController;
}

Ref<LevelStartupController> Level::StartupController() const {
    return _startupController;
}

Ref<LevelFinishController> Level::FinishController() const {
    return _finishController;
}

Ref<LevelCameraController> Level::GetLevelCameraController() const {
    return _levelCameraController;
}

Ref<LevelLootController> Level::LootController() const {
    return _lootController;
}

Ref<LevelTargetController> Level::GetLevelTargetController() const {
    return _levelTargetController;
}

void Level::InitializeLevelInput() {
    // Only a press passes true, and a drag false, so tiles are highlighted where a touch begins
    // and not along its way.
    _levelInput->OnPointerDownEvent.Add(this, [this](Vector2 point) { TouchAt(point, true); });
    _levelInput->OnDrag.Add(this, [this](const NewInputInfo& drag) { TouchAt(drag.MousePosition, false); });
    _levelInput->OnPointerUpEvent.Add(this, &Level::Release);
    _isLockInput.SetValue(false);
}

void Level::DisposeLevelInput() {
    _levelInput->OnPointerDownEvent.RemoveAll(this);
    _levelInput->OnDrag.RemoveAll(this);
    _levelInput->OnPointerUpEvent.RemoveAll(this);
    // Mirrors the unlocking in InitializeLevelInput, so the flag tells listeners whether the
    // board's handlers are connected.
    _isLockInput.SetValue(true);
}

void Level::TouchAt(Vector2 screenPoint, bool isStartSelected) const {
    const Vector3 point = GetCameraController()->CurrentCamera()->ScreenToWorldPoint({screenPoint, 0});
    TrySelect(ColliderAtPoint(point), isStartSelected);
}

// A touch that hits no collider, or one without a Tile, is ignored, and so is each touch while the
// hero is moving.
void Level::TrySelect(const Ref<Collider2D>& hit, bool isStartSelected) const {
    const Ref<Tile> tile = hit ? hit->GetComponent<Tile>() : Ref<Tile>();
    if (!tile || _playerController->IsMovement())
        return;
    // An active item takes the touch over: the tile goes to the item, and neither extends the
    // chain nor is highlighted.
    if (_inventoryController->IsActive()) {
        _gridController->TrySelectPlayer();
        _inventoryController->TrySelect(tile);
        return;
    }
    // The collider goes along with the question, so the coordinates can depend on which collider
    // was hit, not on the tile alone.
    _gridController->TrySelect(tile->GetTileCoords(hit));
    if (isStartSelected)
        _highlightController->TryHighlightTiles(tile);
}

// Letting go has three outcomes. With an item active nothing happens here, with attacks unlocked
// the chain is committed, and with attacks locked it is dropped and the board relaxed, without
// counting a move.
void Level::Release() {
    if (_inventoryController->IsActive())
        return;
    if (!_playerController->IsAttackLocked().Value()) {
        MakeMove(false);
        return;
    }
    _gridController->ClearSelectedTiles();
    _playerController->RelaxBoard();
}

void Level::MakeMove(bool isForce) {
    // An unforced move with an empty chain ends here, before the counter, so a mere tap off the
    // board costs no move.
    if (!isForce && _gridController->SelectedTiles().empty()) {
        OnFailStartMove.Raise();
        return;
    }
    // Counted before the event, so that listeners of OnMoveStarts already read the new number: 1
    // during the first move. The state controller takes over after they have run.
    ++_moves;
    OnMoveStarts.Raise();
    _stateController->ManageMove();
}

void Level::AllRewardsFinish() {
    // Set before the event, so that a listener asking IsAllRewardsFinished gets true.
    _isAllRewardsFinished = true;
    OnAllRewardsFinished.Raise();
}

// Indices start at 0 and shown numbers at 1. With 5 training levels, index 2 in the tutorial shows
// 3, and index 7 after it shows 7 + 1 - 5 = 3. The subtraction relies on the training levels
// coming first.
int Level::ShownNumber() const {
    const int training = CommonLevelsManager::Instance()->CurrentLocationsSettings()->TutorialLevelsCount();
    return IsTutorial() ? LevelIndex() + 1 : LevelIndex() + 1 - training;
}

} // namespace game
