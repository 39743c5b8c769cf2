/*
 * Places the hero on the board, runs him along the selected chain and deals his blows. ManageMove
 * hands each link to RunOnto, which picks the animation, timing and camera, damages the cell, and
 * then either moves the hero in or sends him back. The step number passes from link to link, and
 * sets the curves and the damage to a boss. ForceAttackFinishTile makes the finishing run without
 * a chain. Both end in FinishPlayerMovement, which relaxes the board and raises OnMoveFinished.
 * InitializeImpl must come first, since the other methods use the hero that it creates.
 */
#include "game/board/hero/level_player_controller.h"

#include "framework/runtime/delay_manager.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/player_path_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_camera_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/tiles/tile.h"
#include "game/board/turn/level_state_controller.h"
#include "game/characters/character.h"
#include "game/characters/kinds/player_implementation.h"

namespace game {

namespace {

// The animator's "AttackType".
constexpr int PlainAttack = 0, SpecialAttack = 1, FinishAttack = 3;
// Added to the step on top of the usual one: a colour changer hit at step 2 makes the next step
// 103, and later curves and boss damage are read from that number.
constexpr int ColorChangerSteps = 100;

Vector3 InPlane(Vector2Int offset) {
    return {Vector2(offset), 0};
}

} // namespace

void LevelPlayerController::InitializeImpl() {
    _isMovement = false;
    const Ref<Tile> start = Main()->GetGridController()->StartPlayerTile();
    SpawnInfo spawn{.Prefab = _playerCharacterPrefab, .Position = start->Position()};
    if (_playerSpawnPoint)
        spawn.Rotation = _playerSpawnPoint->Rotation();
    // Spawn is used without InitCharacters, so the spawner's death handler and its events do not
    // apply to the hero. His death goes to PlayerOnKilled instead.
    _player = Main()->GetSpawnerController()->Spawn(spawn);
    _player->CenterPoint()->SetPosition(start->Position());
    _player->Initialize();
    start->SetCharacter(_player);
    _playerImplementation = _player->Implementation().As<PlayerImplementation>();
    _player->OnKilled.Add(this, &LevelPlayerController::PlayerOnKilled);
    _hasArmor = false;
    _isAttackLocked.SetValue(false);
}

void LevelPlayerController::PlayerOnKilled(Ref<IDamageable> /*killed*/) {
    Main()->FinishLevel(false);
    // Unsubscribing here makes the handler run once for each InitializeImpl. The body stays after
    // the delay, as DisposeCharacter only clears the cell and takes him out of play.
    _player->OnKilled.Remove(this, &LevelPlayerController::PlayerOnKilled);
    _removal = DelayManager::Instance()->ExecuteInTime(
        _player->DeathDelayTime(), {this, [this] { Main()->GetSpawnerController()->DisposeCharacter(_player); }});
}

int LevelPlayerController::PlayerTotalPoints() const {
    return _playerImplementation->TotalPoints();
}

int LevelPlayerController::PlayerLinePoints() const {
    return _playerImplementation->SelectedCaractersCounter();
}

bool LevelPlayerController::CanChangeColor() const {
    return _playerImplementation->CanChangeColor();
}

const std::string& LevelPlayerController::CurrentColor() const {
    return _playerImplementation->CurrentColor();
}

bool LevelPlayerController::IsAlive() const {
    return _player->IsAlive();
}

void LevelPlayerController::SetCurrentLine(const Chain& selected) const {
    // The second flag says that the chain starts to the left of the hero: true for a first link in
    // column 2 and a hero in column 3. The empty test comes first in both, because front() needs a
    // link.
    _player->SetReadyForAttack(!selected.empty(), !selected.empty() && selected.front().Coords.x < _player->Coords().x);
    _playerImplementation->SetCurrentLine(selected);
    _player->GetAnimatorController().UpdateTount(static_cast<int>(selected.size()));
}

Task LevelPlayerController::ManageMove() {
    const Chain chain = Main()->GetGridController()->SelectedTiles();
    // Stored before the run, because RunOnto uses it to tell a real chain from a single cell.
    _lastLineCount = static_cast<int>(chain.size());
    _isMovement = true;
    int step = 0;
    for (const ChainLink& link : chain) {
        // The last link is recognised by its address, so `link` must stay a reference into
        // `chain`.
        step = co_await RunOnto(link, step, &link == &chain.back());
        if (!IsAlive()) {
            FinishPlayerMovement();
            break;
        }
    }
    // An empty chain leaves the step at 0, and then the record of the last action is not touched.
    if (step > 0)
        Main()->SetLastActionIsInventory(false);
    FinishPlayerMovement();
}

// Plays one link from wind-up to arrival and returns the step for the next. A target is special, a
// colour changer, the finish or ordinary, and that choice sets the stride; a target that the blow
// cannot kill replaces the stride once more. The link is taken by value, since the coroutine uses
// it after its waits.
TaskOf<int> LevelPlayerController::RunOnto(ChainLink link, int step, bool isLast) {
    const Ref<LevelCameraController> camera = Main()->GetLevelCameraController();
    const Ref<PlayerPathController> path = Main()->GetPlayerPathController();
    AnimatorController& animator = _player->GetAnimatorController();
    const Ref<Tile> tile = link.Cell;
    // An empty cell leaves the target null, and the hero simply runs through it.
    const Ref<Character> target = tile->IsEmpty() ? Ref<Character>() : tile->TileCharacter();
    const Vector2Int offset = link.Coords - _player->Coords();
    const Vector3 direction = Normalized(InPlane(offset));
    const bool isFinish = isLast && tile->IsFinalTile();
    const bool isSpecial = target && target->KillWithSpecialAttack();
    const bool isChanger = target && target->GetCharacterType() == CharacterType::ColorChanger;
    const auto at = static_cast<float>(step);

    Stride stride{_durationCurve.Evaluate(at), _movingEasing, _damageTimeCoef};
    // The finishing blow has the attack speed of step 0, however long the chain was.
    animator.SetAttackSpeed(_attackSpeedCurve.Evaluate(isFinish ? 0 : at));
    animator.SetDirection(offset);
    if (target)
        StandOver(*target);

    const bool isOrdinary = !isSpecial && !isChanger && !isFinish;
    // These kinds remove the path line now, timed by the plain stride, before their own stride
    // replaces it. An ordinary step waits until it is known whether the blow is blocked, so that
    // the line goes with the stride really used.
    if (!isOrdinary)
        path->DestroyFirstLine(stride.MoveTime);
    if (isSpecial || isChanger) {
        animator.Attack(direction, isSpecial ? SpecialAttack : PlainAttack);
        if (isSpecial)
            stride = {_specialAttackMoveDurationCurve.Evaluate(at), _specialAttackMoveEasing,
                      _specialAttackDamageTimeCoefCurve.Evaluate(at)};
        else
            stride = {_colorChangerAttackMoveDurationCurve.Evaluate(at), _colorChangerAttackMoveEasing,
                      _colorChangerAttackDamageTimeCoef};
        camera->MoveCamera(step + 1, tile->Position(), false, false);
    } else if (isFinish) {
        Main()->StateController()->Stop();
        camera->FinalMoveCamera(tile->Position(), 1);
        animator.Attack(direction, FinishAttack);
        stride = FinishStride(step);
        co_await Delay(_finishAttackDelayCurve.Evaluate(at));
        OnStartMoveToFinish.Raise(false);
    } else {
        isLast ? animator.FinalAttack(direction) : animator.Attack(direction, PlainAttack);
        if (isLast && target && target->GetCharacterType() == CharacterType::Basic)
            target->RemoveDeathDelay();
        camera->MoveCamera(step + 1, tile->Position(), false, true);
    }

    // A chain of one cell never counts as a final blow, even though its link is the last.
    const DamageInfo blow = GetDamageInfo(target, direction, isLast && _lastLineCount > 1, at);
    // This has to be asked before the damage is dealt, because the move that starts below needs
    // the right duration and easing from its beginning.
    if (target && !target->CanKill(blow)) {
        if (isSpecial)
            stride = {_blockedSpecialAttackTime, _blockedSpecialAttackCurve, _blockedSpecialAttackDamageTimeCoef};
        else
            stride = {_blockedAttackTime, _blockedAttackCurve, _blockedAttackDamageTimeCoef};
    }
    if (isOrdinary)
        path->DestroyFirstLine(stride.MoveTime);

    // The move is not awaited: it goes on while the blow's delay runs, so the hit lands partway
    // through it.
    _player->Movement().MoveTo(stride.MoveTime, tile->Root()->Position(), stride.Easing);
    co_await Delay(stride.BlowDelay());
    if (isSpecial) {
        _specialAttackImpact.Impact();
        camera->PlaySpecialCameraShake(step + 1);
        OnSpecialAttack.Raise(target);
    } else if (isChanger) {
        camera->PlayColorChangerCameraShake(step + 1);
    }
    // Loot that the blow sets hopping must not come down on the cell that the hero is about to take.
    Main()->GetGridController()->ReserveTile(tile);
    co_await DamageTile(tile, blow);

    if (isChanger) {
        animator.SetEnergyDrink();
        step += ColorChangerSteps;
        co_await Delay(_colorChangerDelayAfterAttack);
        OnColorChangerAttack.Raise();
    } else {
        // Waits out the rest of the move: for a move of 0.4 with the blow at 0.3, another 0.1. A
        // colour changer has its own pause instead.
        co_await Delay(stride.MoveTime - stride.BlowDelay());
    }

    Main()->GetGridController()->ReserveTile({});
    // Only a target that survived keeps the hero out. If it died, or the cell was empty from the
    // start, he enters.
    if (!tile->IsEmpty() && target && target->IsAlive()) {
        tile->ResetTile();
        // A blow that looked able to clear the cell may still leave its holder there, as a trash can that loot
        // stops: the hero, who went all the way, comes back to his own cell.
        const Vector3 home = Main()->GetGridController()->GetTileAtPosition(_player->Coords())->Root()->Position();
        // A hero who already stands within 0.01 of his own cell needs no second move. Depth is
        // left out of the comparison.
        if (glm::distance(Vector2(_player->WorldPosition()), Vector2(home)) > 0.01f)
            co_await _player->Movement().MoveTo(stride.MoveTime, home, stride.Easing);
    } else {
        co_await Enter(link);
    }
    // The step grows even when the hero was turned back, so the next blow still counts as a later
    // one.
    co_return step + 1;
}

Task LevelPlayerController::ForceAttackFinishTile() {
    // Passes true, and is raised before the attack starts; a chain that reaches the finish passes
    // false, after the attack delay.
    OnStartMoveToFinish.Raise(true);
    _isMovement = true;
    const Ref<Tile> finish = Main()->GetGridController()->FinishTile();
    const Vector2Int offset = finish->TileCoords() - _player->Coords();
    AnimatorController& animator = _player->GetAnimatorController();
    animator.SetAttackSpeed(_attackSpeedCurve.Evaluate(0));
    Main()->StateController()->Stop();
    animator.Attack(Normalized(InPlane(offset)), FinishAttack);
    animator.SetDirection(offset);
    // The camera gets the number of rows to cross, so a hero four rows from the finish passes 4,
    // where a chain's last step passes 1.
    Main()->GetLevelCameraController()->FinalMoveCamera(finish->Position(), std::abs(offset.y));
    co_await Delay(_finishAttackDelayCurve.Evaluate(0));

    const Stride stride = FinishStride(0);
    _player->Movement().MoveTo(stride.MoveTime, finish->Root()->Position(), stride.Easing);
    co_await Delay(stride.BlowDelay());
    co_await DamageTile(finish, GetDamageInfo(finish->TileCharacter(), InPlane(offset), true, 0));
    co_await Delay(stride.MoveTime - stride.BlowDelay());
    const ChainLink link{finish->TileCoords(), finish};
    co_await Enter(link);
    FinishPlayerMovement();
}

LevelPlayerController::Stride LevelPlayerController::FinishStride(int step) const {
    return {_finishAttackMoveDurationCurve.Evaluate(static_cast<float>(step)), _finishAttackMoveEasing,
            _finishAttackDamageTimeCoef};
}

void LevelPlayerController::StandOver(Character& target) const {
    CharacterVisualController& looks = _player->GetVisualController();
    // Draws the hero at least one layer above his target but never below his own default: with a
    // default of 5, a target on 7 puts him on 8, and one on 3 leaves him on 5.
    looks.ChangeVisualLayer(
        std::max(looks.DefaultVisualLayer(), target.GetVisualController().DefaultVisualLayer() + 1));
}

DamageInfo LevelPlayerController::GetDamageInfo(const Ref<Character>& character, Vector3 direction, bool isLastTile,
                                                float attackCount) const {
    DamageInfo info = DamageInfo::Default();
    // A boss takes the step number as damage, 4 at step 4, so a longer run hits harder. At step 0
    // that would be nothing, so a boss with a MinimalSize of 0 takes 1, while one with a larger
    // size takes 0. Any other character takes its whole current health.
    if (character && character->GetCharacterType() == CharacterType::Boss)
        info.Damage = attackCount == 0 && character->MinimalSize() == 0 ? 1 : attackCount;
    else if (character)
        info.Damage = character->GetHealthController().HealthVitality()->CurrentValue();
    info.DamageVector = direction;
    info.IsFinalDamage = isLastTile;
    info.Owner = _player;
    return info;
}

Task LevelPlayerController::DamageTile(Ref<Tile> tile, DamageInfo info) {
    if (tile->IsEmpty())
        co_return;
    // Held from before the blow, because the cell may no longer have its character afterwards.
    const Ref<Character> target = tile->TileCharacter();
    if (target->GetCharacterType() == CharacterType::Boss)
        co_await target->TakeDamage(info, false, true);
    else
        co_await target->Kill(info);
    // Even Kill can leave a target alive, so a kill counts towards the level's target only after
    // this check.
    if (!target->IsAlive())
        Main()->GetLevelTargetController()->RegisterKill(target);
}

Task LevelPlayerController::Enter(ChainLink link) {
    const Ref<GridController> grid = Main()->GetGridController();
    // The old cell is found through the hero's coordinates, so it has to be cleared before the new
    // cell takes him. The grid is told of the new position last, when he is already there.
    co_await grid->GetTileAtPosition(_player->Coords())->SetCharacter({});
    co_await link.Cell->SetCharacter(_player);
    grid->UpdatePlayerTilePosition(link);
}

// Leaves the movement flag alone and raises no event, so it can also clear a selection when no
// move has been made.
void LevelPlayerController::RelaxBoard() const {
    _player->SetReadyForAttack(false, false);
    _player->GetAnimatorController().Idle();
    const Ref<GridController> grid = Main()->GetGridController();
    grid->ResetSelected();
    grid->ResetBlackout();
    grid->ResetScales();
}

void LevelPlayerController::FinishPlayerMovement() {
    _isMovement = false;
    _player->GetVisualController().ChangeVisualLayer(true, true);
    RelaxBoard();
    for (const auto& unit : _resetPitchOnMoveFinished)
        unit->ResetPitch();
    // Raised last, so that listeners find the movement flag off, the selection cleared and the
    // pitches reset.
    OnMoveFinished.Raise();
}

Task LevelPlayerController::SetArmor(bool hasArmor, bool isDestroy) {
    // Stores the new state and compares it with the old in one step. A call that changes nothing
    // plays no animation and raises no event.
    if (std::exchange(_hasArmor, hasArmor) == hasArmor)
        co_return;
    AnimatorController& animator = _player->GetAnimatorController();
    _player->GetVisualController().SetHelmetSkin(hasArmor && !isDestroy);
    if (isDestroy) {
        animator.DestroyArmor();
        // Gives the break animation a moment to start before the armour is switched off in the
        // animator.
        co_await Delay(0.1f);
        animator.SetArmor(false, false);
    } else {
        animator.SetArmor(hasArmor, true);
    }
    OnArmorChanged.Raise(_hasArmor);
}

void LevelPlayerController::IncrementHp(int count, bool isAnimation) const {
    if (isAnimation)
        _player->GetAnimatorController().SetHeal();
    // Health changes whether or not the healing animation is played.
    _player->GetHealthController().IncrementHp(static_cast<float>(count));
}

// This and the three methods after it only drive the hero's animator; they deal no damage and
// change no state here.
void LevelPlayerController::SetSniperReady(bool isReady) const {
    _player->GetAnimatorController().SetSniperReady(isReady);
}

void LevelPlayerController::SetBombReady(bool isReady) const {
    _player->GetAnimatorController().SetBombReady(isReady);
}

void LevelPlayerController::SniperShot(Vector2Int direction) const {
    _player->GetAnimatorController().SniperShot(direction);
}

void LevelPlayerController::ThrowBomb() const {
    _player->GetAnimatorController().ThrowBomb();
}

} // namespace game
