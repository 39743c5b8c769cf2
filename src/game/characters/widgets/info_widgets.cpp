/*
 * Keeps the figures over a character in step with it through events that are subscribed to in
 * Initialize and dropped in Dispose. Each widget fills in its texts and decides from the new value
 * whether its root is shown. The armour and attack widgets also remember the last value, which
 * tells them where an animation starts and whether they are only now appearing.
 */
#include "game/characters/widgets/info_widgets.h"

#include "engine/core/text_format.h"
#include "engine/tween/tweens.h"
#include "game/characters/character.h"
#include "game/characters/kinds/enemy_implementation.h"

namespace game {

void HealthCharacterInfoController::Initialize(Ref<Character> character) {
    InfoController::Initialize(character);
    _root->SetActive(true);
    Refresh();
    character->GetHealthController().OnDamaged.Add(this, &HealthCharacterInfoController::Refresh);
    ShowInfo();
}

void HealthCharacterInfoController::Dispose() {
    UnsubscribeAll();
    HideInfo();
    InfoController::Dispose();
}

void HealthCharacterInfoController::Refresh() {
    if (!_character)
        return;
    const float health = _character->GetHealthController().HealthVitality()->CurrentValue();
    _healthText->SetText(FormatText("{0}", health), false);
    // At no health both the root and the info go.
    if (health == 0) {
        _root->SetActive(false);
        HideInfo();
    }
}

void MinimalSizeController::Initialize(Ref<Character> character) {
    InfoController::Initialize(character);
    // Cleared first, so that nothing remembered of an earlier character decides what is shown for
    // this one.
    _currentValue = 0;
    _hasCounterTween = false;
    _minimalSizeRoot->SetActive(false);
    character->GetHealthController().OnDamaged.Add(this, &MinimalSizeController::ShowArmorLeft);
    character->GetHealthController().OnArmorDamaged.Add(this, &MinimalSizeController::ShowArmorHit);
    character->OnMinimalSizeChanged.Add(this, &MinimalSizeController::ShowNewSize);
}

void MinimalSizeController::Dispose() {
    UnsubscribeAll();
    InfoController::Dispose();
    _counterTween.Kill();
}

void MinimalSizeController::SetSelected(bool isSelected) {
    // Until a size above 0 has been announced there is nothing to count.
    if (!_hasCounterTween)
        return;
    _counterTween.Kill();
    // Counts from the number on view, not from the full armour. If armour 5 has counted down to 3
    // when the character is let go, it climbs from 3 back to 5.
    _counterTween =
        Tweens::Count(this, _currentCounterValue, isSelected ? 0 : _currentValue, _durationOfAccrual, [this](int size) {
            SetText(size);
        }).SetUnscaled();
}

void MinimalSizeController::ShowNewSize(int size) {
    if (size != 0) {
        SetText(size);
        _hasCounterTween = size > 0;
        // The old value is still in _currentValue here, so a 0 after a 0 does not hide the info
        // again; that is why it is stored last.
        ShowInfo();
    } else if (_currentValue != 0) {
        _minimalSizeRoot->SetActive(false);
        HideInfo();
    }
    _currentValue = size;
}

void MinimalSizeController::ShowArmorLeft() {
    if (!_character)
        return;
    // A count still running would write over the armour that is left.
    _counterTween.Kill();
    // The cast drops the fraction, so 2.7 reads 2.
    _currentValue = static_cast<int>(_character->MinimalSize());
    SetText(_currentValue);
    if (_currentValue == 0)
        HideInfo();
}

void MinimalSizeController::ShowArmorHit(float /*taken*/) {
    // No animation for a badge that is not on view.
    if (_armorHitDynamic && _minimalSizeRoot->IsActiveSelf())
        _armorHitDynamic->AnimateShow();
}

void MinimalSizeController::SetText(int size) {
    // Runs at each step of a count too, so the next one knows where to start. Reaching 0 hides the
    // badge, and a number above 0 shows it again.
    _currentCounterValue = size;
    _minimalSizeText->SetText(std::to_string(size), false);
    _minimalSizeRoot->SetActive(size > 0);
}

void TimeToAttackInfoController::Initialize(Ref<Character> character) {
    _currentTime = 0;
    InfoController::Initialize(character);
    _timeToAttackRoot->SetActive(false);
    const auto enemy = character->Implementation().As<EnemyImplementation>();
    // Characters that are not enemies keep the hidden root and subscribe to nothing.
    if (!enemy || !_timerSpriteRenderer)
        return;
    // Needed before the first Refresh, because ArcAt divides by it.
    _fullTime = enemy->GetFullTimeToAttack();
    if (const int time = enemy->GetTimeToAttack(); time != 0)
        Refresh(time, true);
    _timeChanges = enemy->OnTimeToAttackChanged.Add(this, [this](int time) { Refresh(time, false); });
}

void TimeToAttackInfoController::Dispose() {
    _fillTween.Kill();
    _timeChanges.Cancel();
    InfoController::Dispose();
}

float TimeToAttackInfoController::ArcAt(int time) const {
    // In degrees, growing as the attack nears: with a full time of 4, time 4 gives 0, time 1 gives
    // 270 and time 0 gives 360. A full time of 0 gives 0 instead of a division by zero.
    return _fullTime == 0 ? 0 : (1 - static_cast<float>(time) / static_cast<float>(_fullTime)) * 360;
}

void TimeToAttackInfoController::Refresh(int time, bool isForce) {
    _fillTween.Kill();
    _timeToAttackText->SetText(std::to_string(time), false);
    const auto setArc = [this](float arc) { _timerSpriteRenderer->GetMaterial().arc = arc; };
    if (isForce)
        setArc(ArcAt(time));
    else
        _fillTween =
            Tweens::FromTo(this, ArcAt(_currentTime), ArcAt(time), _fillDuration, setArc).SetEase(Ease::Linear);
    // Shown only on the step up from 0; going from 3 to 2 leaves it as it is.
    if (time > 0 && _currentTime == 0) {
        _timeToAttackRoot->SetActive(true);
        ShowInfo();
    }
    // Stored last, as the arc's start and the test above both need the previous time.
    _currentTime = time;
}

} // namespace game
