/*
 * Implements the steps of a turn on top of the level's controllers. Short steps do their work and
 * call FinishState at once, longer ones hand a coroutine to FinishAfter, and those that wait for
 * the player or the level finish from a callback. A step must finish once per start, since
 * finishing is what moves the turn on.
 */
#include "game/board/turn/level_states.h"

#include <ranges>

#include "framework/utils/list_utills.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/level/level_enemies_controller.h"
#include "game/board/loot/level_loot_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void IdleState::StartState() {
    // Set once the popup has closed, so on later rounds this state passes straight through instead
    // of waiting for a popup again.
    if (_isStartLevel) {
        FinishState();
        return;
    }
    GetLevel().OnLevelInfoPopupClosed.Add(this, [this] {
        UnsubscribeAll();
        _isStartLevel = true;
        FinishState();
    });
}

void PreAttackEnemyState::StartState() {
    // Loops over a copy, so enemies added to or removed from the controller's list during a
    // pre-attack cannot invalidate the iteration.
    for (const auto& enemy : std::vector(GetLevel().EnemiesLevelController()->Enemies()))
        if (enemy->GetCharacter()->IsAlive())
            enemy->GetAttackController().CurrentAttack()->PreAttack();
    FinishState();
}

void ChainSelectionState::StartState() {
    GetLevel().InitializeLevelInput();
    Main()->OnChainCreationFinish.Add(this, [this] {
        // While the attack is locked the move is ignored, and both the subscription and the input
        // stay in place, so the player can commit again later.
        if (GetLevel().PlayerController()->IsAttackLocked().Value())
            return;
        // Everything is released before FinishState, because that call may run the following
        // states before it returns.
        UnsubscribeAll();
        GetLevel().DisposeLevelInput();
        FinishState();
    });
}

void ChainSelectionState::DisposeImpl() {
    UnsubscribeAll();
    GetLevel().DisposeLevelInput();
}

Task BattleState::Run() {
    GetLevel().GetGridController()->UpdateTiles(false);
    co_await GetLevel().PlayerController()->ManageMove();
    GetLevel().GetGridController()->ClearSelectedTiles();
}

bool AnswerState::CanBeStarted() const {
    return !GetLevel().LastActionIsInventory();
}

Task LootDropState::Run() {
    Level& level = GetLevel();
    const LootInfo* earned = level.LootController()->GetLoot(level.PlayerController()->LastLineCount());
    // Loot needs both a chain that earns it and a tile that can take it; otherwise only the camera
    // move is awaited.
    if (earned && level.GetGridController()->GetRandomTileForLootDrop()) {
        const Vector3 hero = level.PlayerController()->Player()->WorldPosition();
        co_await level.LootController()->TryLandOnTile(
            level.GetSpawnerController()->SpawnCharacterAtTile(earned->LootPrefab, hero), true);
    }
    co_await level.GetLevelCameraController()->MoveCameraBack();
}

Task TilesActionState::Run() {
    co_await Delay(_delayTime);
    // This is a copy of the map, because the loop is suspended while a tile acts and the grid may
    // change meanwhile.
    const GridController::TileMap tiles = GetLevel().GetGridController()->Tiles();
    for (const auto& [coords, tile] : tiles)
        if (tile->HasAction())
            co_await tile->PerformAction();
    // Reloading waits until the last action is over, so no tile is reloaded while others have yet
    // to act.
    for (const auto& [coords, tile] : tiles)
        tile->ReloadActions();
}

Task AttackState::Run() {
    using enum CharacterType;
    static constexpr std::array Order{Boss, Special, Basic, Obstacle, Key};
    // Each type is awaited before the next is fetched, so the list for a later type is read after
    // the earlier attacks have played out.
    for (CharacterType type : Order)
        co_await AttackWith(GetLevel().EnemiesLevelController()->GetAllCharactersByType(type));
}

// Attacks in two passes: parallel attackers start together and are awaited as a group, then the
// rest go one by one. If the shuffle gives A, B, C and only B is sequential, C and A start first,
// and B attacks when both are done.
Task AttackState::AttackWith(std::vector<Ref<Character>> attackers) {
    // One layer above the hero's default, so an attacker is drawn over the hero until its layer is
    // restored.
    const int overHero = GetLevel().PlayerController()->Player()->GetVisualController().DefaultVisualLayer() + 1;
    const auto isParallel = [](const Ref<Character>& attacker) {
        return attacker->Implementation().As<EnemyImplementation>()->GetAttackController().UseParallelAttack();
    };
    ListUtills::Shuffle(attackers);

    std::vector<Task> together;
    for (const auto& attacker : attackers | std::views::reverse | std::views::filter(isParallel)) {
        attacker->GetVisualController().ChangeVisualLayer(overHero);
        together.push_back(attacker->Implementation()->Attack());
    }
    co_await WhenAll(std::move(together));
    for (const auto& attacker : attackers | std::views::filter(isParallel))
        attacker->GetVisualController().ChangeVisualLayer(true, true);

    std::erase_if(attackers, isParallel);
    for (const auto& attacker : attackers) {
        // Checked when the attacker's turn comes rather than up front, since an earlier attack in
        // this loop may have killed it.
        if (!attacker->IsAlive() || !attacker->Implementation()->HasAttack())
            continue;
        attacker->GetVisualController().ChangeVisualLayer(overHero);
        co_await attacker->Implementation()->Attack();
        attacker->GetVisualController().ChangeVisualLayer(true, true);
    }
}

void SetAngryState::StartState() {
    GetLevel().EnemiesLevelController()->SetAngryEnemies();
    GetLevel().PlayerController()->SetArmor(false, true);
    FinishState();
}

void DropTilesState::StartState() {
    FinishAfter(GetLevel().GetGridController()->DropTiles());
}

void UpdateGridState::StartState() {
    // Once the finish character is dead the grid is not refilled; an empty task takes the same
    // path, so the state still finishes.
    const bool isOver = !GetLevel().GetGridController()->FinishCharacter()->IsAlive();
    FinishAfter(isOver ? Task() : GetLevel().GetSpawnerController()->UpdateGrid());
}

void ChestSpawnState::StartState() {
    FinishAfter(GetLevel().GetSpawnerController()->SpawnChest());
}

Task ReadyForFinish::Run() {
    co_await Delay(_delayTime);
    // The finish controller receives the callback that ends this state, which is why StartState
    // does not wrap Run in FinishAfter.
    GetLevel().FinishController()->TryReadyForFinish({this, [this] { FinishState(); }});
}

} // namespace game
