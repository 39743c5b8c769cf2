/*
 * Wires up two panels that play vibration through TapticManager. The demo panel plays single
 * impulses, loops the last one or sends typed numbers. The composer keeps a list of markers, which
 * Elements turns into timed impulses; Play puts them into the panel's own pattern, and Export
 * writes them as JSON. Buttons and dropdown both take their order from KindNames, so an index in
 * either is the value of a kind.
 */
#include "framework/shell/haptics/taptic_test_screens.h"

#include <fmt/ranges.h>

#include "engine/core/text_format.h"
#include "engine/platform/files.h"
#include "engine/ui/canvas.h"
#include "framework/shell/haptics/taptic_manager.h"

namespace framework {

namespace {

constexpr int MaxAmplitude = 255, MaxMilliseconds = 10'000;

// Needs the kinds to count up from 0 without gaps and None to come last, since None serves as
// their number and is left out.
std::vector<std::string> KindNames() {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(ImpactFeedback::None));
    for (int kind = 0; kind < static_cast<int>(ImpactFeedback::None); ++kind)
        names.emplace_back(EnumName(static_cast<ImpactFeedback>(kind)));
    return names;
}

// Text that is not a number counts as 0, and the rest is held within 0 and max: 300 typed as an
// amplitude gives 255.
float TypedNumber(const InputField& field, int max) {
    return static_cast<float>(Clamp(ParseInt(field.Text()).value_or(0), 0, max));
}

} // namespace

void TapticDemoScreen::WhenCreated() {
    for (int index = 0; const std::string& name : KindNames()) {
        Ref<Button> button = Instantiate(_impulseButtonPrefab, _impulsesRoot);
        button->GetComponentInChildren<Label>()->SetText(name);
        // The index moves on inside the capture, so each button keeps its own kind.
        button->OnClick.Add(this, [this, kind = static_cast<ImpactFeedback>(index++)] { PlayImpulse(kind); });
    }
    _repeatButton->OnClick.Add(this, &TapticDemoScreen::SwitchLoop);
    _customButton->OnClick.Add(this, &TapticDemoScreen::PlayCustom);
}

void TapticDemoScreen::PlayImpulse(ImpactFeedback kind) {
    _lastKind = kind;
    TapticManager::Instance()->Impact(kind);
}

void TapticDemoScreen::SwitchLoop() {
    if (_loop)
        return StopLoop();
    // The kind is remembered as it is now, so that StopLoop ends this loop even when another
    // impulse has been played since.
    _loop = {_lastKind, _repeatDelay};
    TapticManager::Instance()->StartImpactLoop(*_loop);
}

void TapticDemoScreen::StopLoop() {
    // The loop is forgotten as it is stopped, so a further call, such as the one on disabling,
    // does nothing.
    if (const auto loop = std::exchange(_loop, std::nullopt))
        TapticManager::Instance()->StopImpactLoop(*loop);
}

void TapticDemoScreen::PlayCustom() {
    TapticManager::Instance()->CustomImpact(TypedNumber(*_amplitudeField, MaxAmplitude),
                                            TypedNumber(*_durationField, MaxMilliseconds));
}

std::filesystem::path TapticComposerScreen::ExportFile() {
    return std::filesystem::temp_directory_path() / "NewTapticInfo.json";
}

void TapticComposerScreen::WhenCreated() {
    _kindDropdown->SetOptions(KindNames());
    _timeline->OnClick.Add(this, &TapticComposerScreen::PlaceMarker);
    _playButton->OnClick.Add(this, &TapticComposerScreen::Play);
    _exportButton->OnClick.Add(this, &TapticComposerScreen::Export);
}

void TapticComposerScreen::PlaceMarker() {
    const auto corners = _timeline->GetRectTransform().WorldCorners();
    const Vector3 touched = GetComponentInParent<Canvas>()->ScreenToWorld(Service<Input>().MousePosition());
    // A tap a quarter of the way along the timeline gives 0.25.
    const float place = InverseLerp(corners.front().x, corners.back().x, touched.x);

    Ref<Button> button = Instantiate(_markerPrefab, &_timeline->GetSceneObject());
    // Both anchors are the same point, so the marker keeps its relative place when the timeline
    // changes size.
    button->GetRectTransform().SetAnchors({place, 0.5f}, {place, 0.5f});
    button->GetComponentInChildren<Label>()->SetText(_kindDropdown->Options().at(_kindDropdown->Value()));
    button->OnClick.Add(this, [this, button] {
        // The marker leaves the list before its button is destroyed, so Elements no longer counts
        // it.
        std::erase_if(_markers, [&](const Marker& marker) { return marker.button == button; });
        button->GetSceneObject().Destroy();
    });
    // Keeps the markers sorted by place, as playback goes through them in order. One at an equal
    // place goes behind those already there.
    _markers.insert(std::ranges::upper_bound(_markers, place, {}, &Marker::place),
                    {button, place, static_cast<ImpactFeedback>(_kindDropdown->Value())});
}

std::vector<ComplexTapticElement> TapticComposerScreen::Elements() const {
    // Milliseconds are typed, but elements use seconds: with 2000 typed, a marker at 0.25 plays
    // after 0.5 seconds.
    const float totalTime = TypedNumber(*_totalTimeField, MaxMilliseconds) / 1000;
    std::vector<ComplexTapticElement> elements;
    elements.reserve(_markers.size());
    for (const Marker& marker : _markers)
        elements.push_back({marker.place * totalTime, marker.kind});
    return elements;
}

void TapticComposerScreen::Play() {
    // The old routine reads _pattern, so it is stopped before the elements are replaced.
    _playing.Stop();
    _pattern.Elements = Elements();
    _playing = TapticManager::Instance()->Play(&_pattern);
}

void TapticComposerScreen::Export() const {
    std::vector<std::string> lines;
    for (const ComplexTapticElement& element : Elements())
        lines.push_back(
            fmt::format(R"(  {{ "time": {:.3f}, "impact": "{}" }})", element.Time, EnumName(element.Impact)));
    WriteFileAtomically(ExportFile(), fmt::format("{{ \"class\": \"ComplexTapticInfo\", \"elements\": [\n{}\n] }}\n",
                                                  fmt::join(lines, ",\n")));
}

} // namespace framework
