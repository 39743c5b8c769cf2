// Measuring and showing the frame rate.
#pragma once

#include <limits>

#include "engine/ui/label.h"
#include "framework/runtime/singleton.h"

namespace framework {

/// The frame rate, smoothed over some ten frames.
class FpsCounterManager : public SingletonMonoBehaviour<FpsCounterManager> {
public:
    /// 0 until a frame has been measured.
    int CurrentFps() const { return _currentFps; }

private:
    void Update() override;

    float _deltaTime = 0;
    int _currentFps = 0;

    BOOST_DESCRIBE_CLASS(FpsCounterManager, (Component), (), (), ())
};

class FpsCounterText : public Component {
    void Update() override;

    Required<Label> _label;

    BOOST_DESCRIBE_CLASS(FpsCounterText, (Component), (), (), (_label))
};

/// Records the lowest frame rate of every second. With `_isDebug` it logs the series once: when tracking is finished,
/// or has lasted `_debugTrackTime`.
class FpsTracker : public Component {
public:
    void StartTrack() { _isTrack = true; }
    void FinishTrack();

    /// The mean of the seconds' lowest rates.
    unsigned AvgFps() const { return _fpsCount == 0 ? 0 : _fpsSum / _fpsCount; }
    /// The lowest rate above 0; the largest number while there is none.
    unsigned MinFps() const { return _minFps; }

private:
    static constexpr unsigned Unmeasured = std::numeric_limits<unsigned>::max();

    void Update() override;
    void FinishSecond();
    void WriteSeries();

    bool _isDebug = false;
    float _debugTrackTime = 0;

    bool _isTrack = false, _isSend = false;
    unsigned _fpsCount = 0, _fpsSum = 0;
    unsigned _minFps = Unmeasured, _minFpsPerRange = Unmeasured;
    float _fpsTimer = 0, _trackTimer = 0;
    std::string _fps;

    BOOST_DESCRIBE_CLASS(FpsTracker, (Component), (), (), (_isDebug, _debugTrackTime, _isTrack))
};

} // namespace framework
