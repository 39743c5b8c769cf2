// Two panels for trying vibration by hand on a device. Their templates are in content/UI/Haptics.
#pragma once

#include "engine/ui/controls.h"
#include "framework/scene_kit/feedback/impact_feedback.h"

namespace framework {

/// A button for each kind of impulse, a loop of the last one played, and a vibration whose numbers are typed in.
class TapticDemoScreen : public Component {
protected:
    void WhenCreated() override;
    void WhenDisabled() override { StopLoop(); }

private:
    void PlayImpulse(ImpactFeedback kind);
    void SwitchLoop();
    void StopLoop();
    void PlayCustom();

    Required<Button> _impulseButtonPrefab;
    Required<SceneObject> _impulsesRoot;
    Required<Button> _repeatButton, _customButton;
    Required<InputField> _amplitudeField, _durationField;
    float _repeatDelay = 0.25f;

    ImpactFeedback _lastKind = ImpactFeedback::Light;
    std::optional<LoopImpactInfo> _loop;

    BOOST_DESCRIBE_CLASS(TapticDemoScreen, (Component), (), (),
                         (_impulseButtonPrefab, _impulsesRoot, _repeatButton, _customButton, _amplitudeField,
                          _durationField, _repeatDelay))
};

/// A tap on the timeline places an impulse of the chosen kind, and a tap on an impulse takes it away.
class TapticComposerScreen : public Component {
public:
    /// Holds the pattern in the form of a ComplexTapticInfo asset.
    static std::filesystem::path ExportFile();

protected:
    void WhenCreated() override;

private:
    struct Marker {
        Ref<Button> button;
        /// From 0 to 1 along the timeline.
        float place;
        ImpactFeedback kind;
    };

    void PlaceMarker();
    std::vector<ComplexTapticElement> Elements() const;
    void Play();
    void Export() const;

    Required<Button> _timeline, _markerPrefab, _playButton, _exportButton;
    Required<Dropdown> _kindDropdown;
    Required<InputField> _totalTimeField;

    std::vector<Marker> _markers;
    ComplexTapticInfo _pattern;
    RoutineHandle _playing;

    BOOST_DESCRIBE_CLASS(TapticComposerScreen, (Component), (), (),
                         (_timeline, _markerPrefab, _playButton, _exportButton, _kindDropdown, _totalTimeField))
};

} // namespace framework
