/*
 * Scales a praise banner in and out over the board. Two level events drive it: the end of the
 * hero's move, which praises the length of the chain, and a kill, which praises a sniper's shot.
 * Both lead to TryShowKillInfo, which places the banner, shows it and starts the timer that hides
 * it again. Timers and tweens run on unscaled time and are kept in fields, so that each change of
 * visibility can stop the previous one first.
 */
#include "game/characters/widgets/player_combo_attack_controller.h"

#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/shell/audio/audio_system.h"
#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

namespace {

bool IsBoss(const Ref<Character>& character) {
    return character->GetCharacterType() == CharacterType::Boss;
}

} // namespace

void PlayerComboAttackController::Initialize(Ref<Character> character) {
    InfoController::Initialize(std::move(character));
    _level = Level::Current();
    _level->GetSpawnerController()->OnCharacterKilled.Add(this, &PlayerComboAttackController::PraiseShot);
    _level->PlayerController()->OnMoveFinished.Add(this, &PlayerComboAttackController::PraiseRun);
    ShowInfo();
    // Puts both roots at scale zero at once, so that no banner stands there before the first
    // praise.
    SwitchKillsVisibility(false, false);
}

void PlayerComboAttackController::Dispose() {
    InfoController::Dispose();
    // The timers' callbacks use this object, so none may be left to fire once it is disposed.
    StopAll();
    HideInfo();
    UnsubscribeAll();
    _level = {};
}

void PlayerComboAttackController::StopAll() {
    _hideTimer.Stop();
    _additionalSpriteTimer.Stop();
    _bannerTween.Kill();
    _additionalSpriteTween.Kill();
}

void PlayerComboAttackController::PraiseRun() {
    if (!_level)
        return;
    const Ref<Tile> last = _level->GetGridController()->LastTile();
    // The exchange stands first, so that this move uses up the flag even when the last tile rules
    // out praise as well.
    if (std::exchange(_isBossKilled, false) ||
        (last && (last->IsFinalTile() || (!last->IsEmpty() && IsBoss(last->TileCharacter())))))
        return;
    // Takes the highest Count that the chain reaches, whatever the order of the list: with 4, 7
    // and 10, a chain of 8 gets 7. A chain of 3 leaves the zero Count, for which TryShowKillInfo
    // does nothing.
    KillInfo best;
    for (const KillInfo& info : _killInfos)
        if (info.Count <= std::ssize(_level->GetGridController()->SelectedTiles()) && info.Count > best.Count)
            best = info;
    TryShowKillInfo(best, _character->WorldPosition());
}

void PlayerComboAttackController::PraiseShot(Ref<Character> victim) {
    const bool isShot = victim->GetHealthController().LastDamage.Type == DamageType::InventorySniper;
    // Each kill overwrites the flag. A boss that is shot gets no banner here and leaves the flag
    // clear.
    _isBossKilled = IsBoss(victim) && !isShot;
    if (isShot && !IsBoss(victim))
        TryShowKillInfo(_sniperKillInfo, victim->WorldPosition());
}

void PlayerComboAttackController::TryShowKillInfo(const KillInfo& info, Vector3 position) {
    if (info.Count <= 0)
        return;
    // The word is about two cells wide: over a cell at the side it moves in, so that the window never cuts it.
    if (_level && !_level->GetGridController()->Tiles().empty()) {
        const auto& tiles = _level->GetGridController()->Tiles();
        const auto& [firstCoords, first] = *tiles.begin();
        // The cell width is worked out from two tiles in different columns: 3.6 units over 3
        // columns make 1.2. With a single column it stays 0.
        float left = first->Position().x, right = left, cell = 0;
        for (const auto& [coords, tile] : tiles) {
            left = std::min(left, tile->Position().x);
            right = std::max(right, tile->Position().x);
            if (coords.x != firstCoords.x)
                cell = std::abs(tile->Position().x - first->Position().x) /
                       static_cast<float>(std::abs(coords.x - firstCoords.x));
        }
        // The test keeps the clamp's lower bound below its upper one. With outer tiles at 0 and 6
        // and a cell of 1.2, an x of 0 moves to 1.2.
        if (right - left > 2 * cell)
            position.x = std::clamp(position.x, left + cell, right - cell);
    }
    _killInfoRoot->SetPosition(position + Vector3(0, _yOffset, 0));
    _killInfoImage->SetSprite(info.Image);
    SwitchKillsVisibility(true, true);
    if (info.Audio)
        SfxAudioSystem::Instance()->Play(info.Audio);
    // Has to follow SwitchKillsVisibility, whose StopAll would stop this timer too.
    _hideTimer = DelayManager::Instance()->ExecuteInTimeUnscaled(
        _hideDelay, {this, [this] { SwitchKillsVisibility(false, true); }});
}

void PlayerComboAttackController::SwitchKillsVisibility(bool isActive, bool isAnimated) {
    // Otherwise an old tween would pull against the new scale, and an old timer could hide a new
    // banner early.
    StopAll();
    if (!isAnimated) {
        _killInfoRoot->SetLocalScale(Vector3(isActive ? _maxScale : 0));
        _additionalSpriteRoot->SetLocalScale(Vector3(isActive ? _maxScale : 0));
    } else if (isActive) {
        _killInfoRoot->SetLocalScale(Vector3(0));
        _bannerTween = Tweens::Scale(_killInfoRoot, _maxScale, _showDuration).SetEase(_showCurve).SetUnscaled();
        // Until the delay is over, the additional sprite keeps the scale it has.
        _additionalSpriteTimer = DelayManager::Instance()->ExecuteInTimeUnscaled(
            _additionalSpriteDelay, {this, [this] { ScaleAdditionalSprite(_additionalSpriteScaleShowTween); }});
    } else {
        _bannerTween = Tweens::Scale(_killInfoRoot, 0.f, _hideDuration).SetEase(_hideCurve).SetUnscaled();
        ScaleAdditionalSprite(_additionalSpriteScaleHideTween);
    }
}

void PlayerComboAttackController::ScaleAdditionalSprite(const TweenInfo& info) {
    _additionalSpriteTween =
        Tweens::Scale(_additionalSpriteRoot, info.Value, info.Duration).SetEase(info.Curve).SetUnscaled();
}

} // namespace game
