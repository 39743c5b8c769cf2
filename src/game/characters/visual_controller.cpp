/*
 * Sets an occupant's sorting layer, and runs its blink, blackout, damage scale and helmet change
 * as timed effects. Each effect keeps a handle, and starting it again first stops the run before,
 * so two runs never write the same value in turn. For a character, SetCharacter has to come before
 * Initialize, which subscribes to damage that did not kill. Dispose stops the effects and puts the
 * default layer and emission back.
 */
#include "game/characters/visual_controller.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/animation/skeleton.h"
#include "engine/tween/tweens.h"
#include "framework/runtime/delay_manager.h"
#include "framework/utils/math_utils.h"
#include "game/characters/character.h"

namespace game {

void VisualController::Initialize() {
    // Read before anything moves the occupant to another layer, since Dispose restores this value.
    if (_sortingGroup)
        _defaultVisualLayer = _sortingGroup->SortingOrder();
}

void VisualController::Dispose() {
    // The routine goes first, or its next step could light the figure again after the reset.
    _blinking.Stop();
    ResetBlink();
    ChangeVisualLayer(_defaultVisualLayer);
}

void VisualController::ChangeVisualLayer(int layer) const {
    if (_sortingGroup)
        _sortingGroup->SetSortingOrder(layer);
}

void VisualController::ChangeVisualLayer(bool isDefault, bool isAbovePlayer) const {
    // The default wins: isAbovePlayer counts only when isDefault is false.
    ChangeVisualLayer(isDefault       ? _defaultVisualLayer
                      : isAbovePlayer ? _fallingAbovePlayerVisualLayer
                                      : _fallingBelowPlayerVisualLayer);
}

void VisualController::SwitchActivity(bool isActive) const {
    for (const Ref<Drawable>& renderer : _renderers)
        renderer->SetEnabled(isActive);
}

void VisualController::PlayBlinking() {
    if (!_blinkInfo.CanBlinking)
        return;
    _blinking.Stop();
    _blinking = DelayManager::Instance()->ExecuteRoutine(Blink());
}

// Even steps light and odd ones restore. With a count of 4, steps 0 and 2 are lit, 1 and 3 are
// not, and the whole takes four delays. A count of 0 changes nothing.
Routine VisualController::Blink() {
    for (int step = 0; step < _blinkInfo.BlinkCount; ++step) {
        SetBlinkValue(step % 2 == 0 ? _blinkInfo.BlinkValue : _blinkInfo.DefaultValue);
        co_await Wait::Seconds(_blinkInfo.SwitchDelay);
    }
}

void VisualController::SetBlinkValue(float value) const {
    for (const Ref<Drawable>& renderer : _renderers)
        BlinkInfo::Apply(renderer->GetMaterial(), value);
}

void CharacterVisualController::Initialize() {
    VisualController::Initialize();
    _character->GetHealthController().OnDamagedNotKilled.Add(this, &CharacterVisualController::ReactToDamage);
    // Clears a dimming left on the figure; the time of 0 is used as given, as only -1 stands for
    // the authored one.
    SetBlackout(false, 0);
}

void CharacterVisualController::Dispose() {
    VisualController::Dispose();
    // The exchange empties _character, so a second Dispose finds nothing to unsubscribe from, and
    // SetCharacter is needed before the next Initialize.
    if (const Ref<Character> owner = std::exchange(_character, {}); owner.IsReadable())
        owner->GetHealthController().OnDamagedNotKilled.Remove(this, &CharacterVisualController::ReactToDamage);
    _damageScaleTween.Kill();
    _blackoutTween.Kill();
    _helmetChange.Stop();
}

void CharacterVisualController::SetBlackout(bool isBlackout, float time) {
    if (!_meshRenderer)
        return;
    const float phase = isBlackout ? _blackout : 0;
    const float current = std::as_const(*_meshRenderer).GetMaterial().fillPhase;
    // The board asks every character again at each step of a chain, and most are as asked already. A fade from a
    // phase to itself would write that phase in each of its frames, and have the figure drawn afresh in them.
    if (!_blackoutTween.IsActive() && std::bit_cast<std::uint32_t>(current) == std::bit_cast<std::uint32_t>(phase))
        return;
    _blackoutTween.Kill();
    // Starts from the phase of the moment, so a fade turned back at 0.2 runs from 0.2 to 0 without
    // a jump.
    _blackoutTween =
        Tweens::FromTo(_meshRenderer, current, phase, MathUtils::IsEquals(time, -1.f) ? _blackoutDuration : time,
                       [renderer = _meshRenderer](float value) { renderer->GetMaterial().fillPhase = value; });
}

void CharacterVisualController::ReactToDamage() {
    if (HasFlag(_reactionType, DamageReactionType::Emission))
        PlayBlinking();
    if (HasFlag(_reactionType, DamageReactionType::Scale) && _character) {
        _damageScaleTween.Kill();
        // A killed tween leaves the scale wherever it was, so a quick second hit has to start from
        // 1 again.
        _character->CenterPoint()->SetLocalScale(Vector3(1));
        _damageScaleTween =
            Tweens::Scale(_character->CenterPoint(), _damageScaleTweenInfo.Value, _damageScaleTweenInfo.Duration)
                .SetEase(_damageScaleTweenInfo.Curve);
    }
}

void CharacterVisualController::SetHelmetSkin(bool isActive) {
    const auto show = [this, isActive] {
        std::vector<std::string> skins{"BaseSkin"};
        if (isActive)
            skins.emplace_back("Abilities/Helmet");
        _skeleton->CombineSkins(skins);
        // The slots are reset so that they take up the combined skin; advancing by no time then
        // brings the pose up to date without moving the animation on.
        _skeleton->SetSlotsToSetupPose();
        if (const auto animator = _skeleton->GetComponent<Animator>())
            animator->Advance(0);
    };
    // When the helmet is put on and off quickly, only the last request is carried out.
    _helmetChange.Stop();
    _helmetChange =
        DelayManager::Instance()->ExecuteInTime(isActive ? _showHelmetDelay : _hideHelmetDelay, {this, show});
}

} // namespace game
