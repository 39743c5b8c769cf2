/*
 * Turns authored clip data into tracks and events that an animator can play. Reading the tracks
 * resolves shorthands: "color" becomes three channel tracks and "scale" becomes two axis tracks,
 * while other names must be known to AnimatedProperties. WhenLoaded then works on the finished
 * fields, checking the length, sorting the events and smoothing the seam of looping curves.
 */
#include "engine/animation/animation_clip.h"

#include <limits>

#include "engine/animation/animated_property.h"
#include "engine/assets/value_readers.h"
#include "engine/core/context.h"

namespace engine {

namespace {

void ReadSteps(const Node& node, const AnimatedProperty& property, AnimationTrack& track) {
    for (const TimedNode& key : ReadTimedNodes(node)) {
        const Node& value = key.rest[0];
        if (property.setName)
            track.names.push_back(value.AsString());
        // A name's number is its index in track.names, and repeats are not merged: keys "a", "b",
        // "a" give 0, 1, 2. Booleans become 1 or 0.
        const float number = property.setName ? static_cast<float>(track.names.size() - 1)
                             : value.IsBool() ? static_cast<float>(value.AsBool())
                                              : value.AsFloat();
        track.curve.AddKey({key.time, number, 0, std::numeric_limits<float>::infinity()});
    }
}

void ReadColor(const Node& node, const std::string& target, AnimationTracks& tracks) {
    Gradient gradient;
    Read(node, gradient);
    for (const auto& [name, channel] : {std::pair{"red", &Color::r}, {"green", &Color::g}, {"blue", &Color::b}}) {
        Curve curve;
        // Each channel keeps the gradient's key times: a key of red 1, green 0.5, blue 0 at time
        // 0.5 puts one key at 0.5 in each of the three curves. Alpha gets no track from here.
        for (const Gradient::Key& key : gradient.Keys())
            curve.AddKey(key.time, key.color.*channel);
        tracks.push_back({target, name, std::move(curve)});
    }
}

/// Takes the kink out of a smooth curve that ends where it begins.
void SmoothSeam(Curve& curve) {
    std::vector<Vector2> points;
    for (const Keyframe& key : curve.Keys())
        points.emplace_back(key.time, key.value);
    // Only a curve equal to what Curve::Smooth makes of its own points is changed, so tangents set
    // in another way are kept. The end values must match exactly.
    if (points.size() < 3 || points.front().y != points.back().y || curve != Curve::Smooth(points))
        return;
    const Vector2 period(points.back().x - points.front().x, 0);
    // Neighbours from the next and the previous loop are added, so that the end keys are smoothed
    // across the seam. Points at 0, 0.5 and 1 gain one at 1.5 and one at -0.5. After the first
    // push, size() - 3 is the original last point but one. Both extra keys are dropped again
    // below.
    points.push_back(points[1] + period);
    points.push_back(points[points.size() - 3] - period);
    const Curve extended = Curve::Smooth(points);
    curve = Curve(std::vector(extended.Keys().begin() + 1, extended.Keys().end() - 1));
}

} // namespace

void Read(const Node& node, AnimationTracks& tracks) {
    tracks.clear();
    for (const Node& target : node.Members()) {
        for (const Node& keys : target.Members()) {
            AnimationTrack track{std::string(target.Key()), std::string(keys.Key())};
            if (track.property == "color") {
                ReadColor(keys, track.target, tracks);
                continue;
            }
            const bool isUniformScale = track.property == "scale";
            if (isUniformScale)
                track.property = "scaleX";
            const AnimatedProperty* property = Service<AnimatedProperties>().Find(track.property);
            if (!property)
                keys.Fail("\"" + track.property + "\" cannot be animated");

            if (property->mode == AnimatedProperty::Mode::Step)
                ReadSteps(keys, *property, track);
            else
                Read(keys, track.curve);
            if (track.curve.IsEmpty() || track.curve.LastKey().time > 1)
                keys.Fail("expected keys at shares of the clip's length, from 0 to 1");
            // The copy for scaleY has to be made before the track is moved from below.
            if (isUniformScale)
                tracks.push_back({track.target, "scaleY", track.curve});
            tracks.push_back(std::move(track));
        }
    }
}

void Read(const Node& node, AnimationEvent& event) {
    const std::vector<Node> parts = node.Items(2, 2);
    event = {parts[0].AsFloat(), parts[1].AsString()};
    if (event.time < 0 || event.time > 1)
        node.Fail("an event's time is a share of the clip's length, from 0 to 1");
}

void AnimationClip::WhenLoaded() {
    // Animator::Play divides by the length.
    if (_length <= 0)
        throw ContentError("a clip's length must be more than 0");
    // A stable sort keeps events of equal time in their authored order, which is the order they
    // are raised in.
    std::ranges::stable_sort(_events, {}, &AnimationEvent::time);
    if (_loop)
        for (AnimationTrack& track : _tracks)
            SmoothSeam(track.curve);
}

} // namespace engine
