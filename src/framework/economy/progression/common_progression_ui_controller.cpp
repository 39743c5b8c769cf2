/*
 * Shows a progression as two fill bars and texts, either at once or as a roll over level
 * boundaries. Initialize takes the controller from the screen's info, Show subscribes to it, and
 * Hide stops the roll, unsubscribes and drops the controller, so another Show needs an Initialize
 * first. RefreshValue chooses between a direct write and the ChangeFill routine. _currentValue is
 * the value on the bars and can trail the controller's during a roll.
 */
#include "framework/economy/progression/common_progression_ui_controller.h"

#include "engine/tween/tweens.h"
#include "framework/ui/screens/screen_infos.h"

namespace framework {

void CommonProgressionUiController::Create() {
    _hasNextLevel = bool(_nextLevelText);
    _hasExpText = bool(_experienceText);
}

void CommonProgressionUiController::Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) {
    if (const auto* progression = dynamic_cast<const IProgressionScreenShowInfo*>(info.get()))
        _progressionController = progression->GetProgressionController();
}

void CommonProgressionUiController::Show() {
    if (!_progressionController)
        return;
    _currentValue = _progressionController->CurrentValue();
    // Removing first leaves a single subscription when Show runs twice without a Hide.
    _progressionController->OnProgressChanged.Remove(this, &CommonProgressionUiController::OnProgressChanged);
    _progressionController->OnProgressChanged.Add(this, &CommonProgressionUiController::OnProgressChanged);
    RefreshValue(_currentValue, false);
}

void CommonProgressionUiController::Hide() {
    StopAll();
    if (_progressionController)
        _progressionController->OnProgressChanged.Remove(this, &CommonProgressionUiController::OnProgressChanged);
    _progressionController = {};
}

void CommonProgressionUiController::OnProgressChanged(float value) {
    RefreshValue(value, IsActiveAndEnabled());
}

void CommonProgressionUiController::StopAll() {
    _changeRoutine.Stop();
    _changeRoutine = {};
    _changeFillTweener.Kill();
    _changeFillTweener = {};
}

bool CommonProgressionUiController::IsMaxLevel(int level) const {
    // In this mode the level passed in does not matter: the value on the bars decides.
    if (_isFillableMaxLevel)
        return _currentValue >= _progressionController->MaxValue();
    return level == _progressionController->MaxLevel();
}

void CommonProgressionUiController::RefreshForLevel(int level) {
    // The highest-level look is judged by the controller's level, which may already be ahead of
    // the level passed in while the bars roll.
    const int current = _progressionController->CurrentLevel();
    const bool isMax = IsMaxLevel(current);
    _maxLevelSwitcher.SwitchActivity(isMax);
    // Levels count from 0 but are shown from 1: level 0 fills in 1 here, and 2 in the next-level
    // text.
    _currentLevelText->SetText(isMax ? _maxLevelTextFormat : _defaultLevelTextFormat, FormatArgs{level + 1});
    // At the highest level there is no next one to name.
    if (_hasNextLevel)
        _nextLevelText->SetText(isMax || IsMaxLevel(current + 1) ? _maxNextLevelTextFormat : _defaultLevelTextFormat,
                                FormatArgs{level + 2});
    if (_hasExpText) {
        // While the bars roll through a level on the way to the value, the value is shown within that level, so that
        // the label never reads more than the level holds.
        const MinMaxFloat bounds = _progressionController->MinMaxForLevel(level);
        const float value = bounds.Clamp(_progressionController->CurrentValue());
        _experienceText->SetText(_experienceTextFormat, FormatArgs{value, bounds.Max});
    }
}

void CommonProgressionUiController::RefreshValue(float newValue, bool isAnimate) {
    // A roll still running would go on writing the bars and _currentValue. Once stopped, it leaves
    // the value it had reached, and the new roll starts from there.
    StopAll();
    const CommonProgressionController& controller = *_progressionController;
    if (!isAnimate || MathUtils::IsEquals(newValue, _currentValue) || !GetSceneObject().IsActiveInHierarchy()) {
        RefreshForLevel(controller.LevelForValue(newValue));
        const float fill = controller.RatioForValue(newValue);
        _currentFillBar->SetFillAmount(fill);
        _fallingFillBar->SetFillAmount(fill);
        _currentValue = newValue;
        return;
    }
    const float low = std::min(_currentValue, newValue), high = std::max(_currentValue, newValue);
    // Measures the distance in bar lengths. With levels 0, 1 and 2 starting at 10, 30 and 60,
    // going from 15 to 45 gives 0.5 - 0.25 + 1 = 1.25. A duration of 0.5 then makes 0.4 seconds
    // per full bar, so a longer way rolls faster instead of taking longer.
    const float span = controller.RatioForValue(high) - controller.RatioForValue(low) +
                       float(controller.LevelForValue(high) - controller.LevelForValue(low));
    _durationPerFullAmount = span > 0 ? _changeFillDuration / span : 0;
    _changeRoutine = StartRoutine(ChangeFill(_currentValue, newValue, _changeFillDelay));
}

Routine CommonProgressionUiController::ChangeFill(float start, float end, float delay) {
    const Ref<CommonProgressionController> controller = _progressionController;
    // Each pass crosses at most one boundary, so there are never more passes than levels.
    for (int pass = 0; pass <= controller->MaxLevel() + 1; ++pass) {
        const bool isRising = end > start;
        const Ref<Image> animated = isRising ? _currentFillBar : _fallingFillBar;
        const Ref<Image> instant = isRising ? _fallingFillBar : _currentFillBar;
        const int startLevel = controller->LevelForValue(start), endLevel = controller->LevelForValue(end);
        const bool changesLevel = startLevel != endLevel;
        const float startFill = controller->RatioForValue(start);
        // A pass that leaves the level runs only to its edge, and the next pass carries on from
        // there.
        const float endFill = changesLevel ? (isRising ? 1.0f : 0.0f) : controller->RatioForValue(end);

        instant->SetFillAmount(endFill);
        animated->SetFillAmount(startFill);
        RefreshForLevel(startLevel);
        // Has to follow RefreshForLevel, which may just have switched it on. The refresh after the
        // loop settles it again.
        if (!isRising)
            _maxLevelSwitcher.SwitchActivity(false);
        if (delay > 0)
            co_await Wait::RealSeconds(delay);

        // A pass that falls from exactly the highest value does not roll: the bar drops at once.
        const bool fallsFromTop = !isRising && MathUtils::IsEquals(start, controller->MaxValue());
        const float duration = fallsFromTop ? 0 : _durationPerFullAmount * std::abs(endFill - startFill);
        // Lets the tween turn a fill back into a value: in a level from 10 to 30, a fill of 0.75
        // is 25.
        const float levelStart = controller->ValueForLevel(startLevel);
        const float levelWidth = controller->ValueForLevel(startLevel + 1) - levelStart;
        _changeFillTweener = Tweens::FromTo(this, startFill, endFill, duration,
                                            {this,
                                             [this, animated, levelStart, levelWidth](float fill) {
                                                 animated->SetFillAmount(fill);
                                                 _currentValue = levelStart + levelWidth * fill;
                                             }})
                                 .SetUnscaled()
                                 .SetEase(Ease::Linear);
        // Must finish first, as the next pass starts from the _currentValue that the tween writes.
        co_await Wait::For(_changeFillTweener.ToTask());

        if (!changesLevel || controller->CurrentLevel() == controller->MaxLevel())
            break;
        // Steps over the boundary. A fall that stopped at 30 would still count as level 1 and
        // repeat an empty pass, while 29.9 belongs to level 0.
        start = _currentValue + (isRising ? 0.1f : -0.1f);
        delay = 0;
    }
    RefreshForLevel(controller->LevelForValue(end));
}

} // namespace framework
