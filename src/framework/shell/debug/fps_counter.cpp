/*
 * Measures a smoothed frame rate, shows it in a label and records its lowest value per second. The
 * text and the tracker both read CurrentFps from FpsCounterManager.
 */
#include "framework/shell/debug/fps_counter.h"

namespace framework {

void FpsCounterManager::Update() {
    constexpr float Smoothing = 0.1f;
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021,
    // shown as 48.
    _deltaTime += (Time::UnscaledDelta() - _deltaTime) * Smoothing;
    _currentFps = _deltaTime > 0 ? engine::RoundToInt(1 / _deltaTime) : 0;
}

void FpsCounterText::Update() {
    _label->SetText(fmt::format("{} FPS", FpsCounterManager::Instance()->CurrentFps()));
}

void FpsTracker::FinishTrack() {
    _isTrack = false;
    WriteSeries();
}

void FpsTracker::Update() {
    if (!_isTrack)
        return;
    const auto rate = static_cast<unsigned>(FpsCounterManager::Instance()->CurrentFps());
    // A rate of 0 means nothing is measured yet, so it is kept out of the overall minimum, though
    // not out of the second's.
    if (rate != 0)
        _minFps = std::min(_minFps, rate);
    // Must come before FinishSecond, so that Unmeasured never gets into the sum.
    _minFpsPerRange = std::min(_minFpsPerRange, rate);

    _fpsTimer += Time::Delta();
    _trackTimer += Time::Delta();
    if (_fpsTimer >= 1)
        FinishSecond();
    if (_trackTimer >= _debugTrackTime)
        WriteSeries();
}

void FpsTracker::FinishSecond() {
    const unsigned lowest = std::exchange(_minFpsPerRange, Unmeasured);
    // Keeps the remainder: 1.02 goes on as 0.02, so the seconds do not drift.
    _fpsTimer -= 1;
    ++_fpsCount;
    _fpsSum += lowest;
    if (_isDebug)
        _fps += fmt::format("{}, {}\n", _fpsCount, lowest);
}

void FpsTracker::WriteSeries() {
    // The exchange marks the series as sent, so later calls log nothing.
    if (_isDebug && !std::exchange(_isSend, true))
        LogInfo("==========\n{}", _fps);
}

} // namespace framework
