#pragma once

#include "engine/audio/audio_clip.h"
#include "framework/scene_kit/feedback/game_impact_info.h"

namespace framework {

/// One sound, as callers name it: its clips and how they are played.
class AudioSystemUnit : public Asset, public ISoundUnit {
public:
    /// One is picked at random for each play.
    std::vector<Required<AudioClip>> Clips;
    bool IsLoop = false;
    float Volume = 1;
    /// Stopping fades the sound out, each frame by `StopFactor` of the volume that it had.
    bool IsSaveStop = true;
    float StopFactor = 0.2f;
    /// Playing this unit first stops one source of that one.
    Ref<AudioSystemUnit> Replace;

    /// The pitch climbs with every play, and sinks back over time.
    bool HasPitch = false;
    float PitchStartValue = 0;
    float PitchMaxValue = 4;
    float PitchIncreaseValue = 0.5f;
    float PitchDicreasePerSecondValue = 1;

    float PitchValue() const { return _pitchValue; }
    void SetPitchValue(float pitch) { _pitchValue = Clamp(pitch, PitchStartValue, PitchMaxValue); }
    void ResetPitch() { _pitchValue = std::min(PitchStartValue, PitchMaxValue); }

    void PlayAsEffect() override;

    void WhenLoaded() override {
        if (IsSaveStop && StopFactor <= 0)
            throw ContentError("a sound that fades needs a stopFactor above 0");
    }

private:
    float _pitchValue = 0;

    BOOST_DESCRIBE_CLASS(AudioSystemUnit, (Asset),
                         (Clips, IsLoop, Volume, IsSaveStop, StopFactor, Replace, HasPitch, PitchStartValue,
                          PitchMaxValue, PitchIncreaseValue, PitchDicreasePerSecondValue),
                         (), ())
};

} // namespace framework
