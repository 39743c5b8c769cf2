// The level bar: the level, the next level, the experience, and two fills that roll over level boundaries.
#pragma once

#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "framework/economy/progression/common_progression_controller.h"
#include "framework/scene_kit/game_objects_switcher.h"
#include "framework/scene_kit/screen_component.h"
#include "framework/ui/widgets/text_universal.h"

namespace framework {

/// A rise fills the current bar over the falling one, a fall empties the falling bar over the current one. Changes
/// run on real time.
class CommonProgressionUiController : public Component, public IScreenComponent {
public:
    void Create() override;
    void Initialize(const std::shared_ptr<ScreenBaseShowInfo>& info) override;
    void Show() override;
    void Hide() override;

    /// Shows the value at once, or rolls the bars to it.
    void RefreshValue(float newValue, bool isAnimate);
    void RefreshForLevel(int level);
    bool IsMaxLevel(int level) const;
    void StopAll();

    /// The value that the bars show.
    float ShownValue() const { return _currentValue; }
    bool IsChanging() const { return _changeRoutine.IsRunning(); }
    const Ref<CommonProgressionController>& Controller() const { return _progressionController; }

private:
    void OnProgressChanged(float value);
    Routine ChangeFill(float start, float end, float delay);

    /// For a change across one whole level.
    float _changeFillDuration = 0.5f;
    /// Real time before an animated change.
    float _changeFillDelay = 0;
    /// Terms.
    std::string _defaultLevelTextFormat = "Level {0}";
    std::string _maxLevelTextFormat = "Level Max";
    std::string _maxNextLevelTextFormat = "Level Max";
    Required<TextUniversal> _currentLevelText;
    Ref<TextUniversal> _nextLevelText, _experienceText;
    /// The value, and where the next level starts.
    std::string _experienceTextFormat = "{0}/{1}";
    Required<Image> _currentFillBar, _fallingFillBar;
    /// Shown at the highest level.
    GameObjectsSwitcher _maxLevelSwitcher;
    /// The highest level counts as reached only at the highest value.
    bool _isFillableMaxLevel = false;

    float _currentValue = 0;
    Ref<CommonProgressionController> _progressionController;
    Tween _changeFillTweener;
    float _durationPerFullAmount = 0;
    bool _hasNextLevel = false, _hasExpText = false;
    RoutineHandle _changeRoutine;

    BOOST_DESCRIBE_CLASS(CommonProgressionUiController, (Component), (), (),
                         (_changeFillDuration, _changeFillDelay, _defaultLevelTextFormat, _maxLevelTextFormat,
                          _maxNextLevelTextFormat, _currentLevelText, _nextLevelText, _experienceText,
                          _experienceTextFormat, _currentFillBar, _fallingFillBar, _maxLevelSwitcher,
                          _isFillableMaxLevel))
};

} // namespace framework
