/*
 * Turns authored nodes into curves, gradients, time spans and dates. A list of keys first goes
 * through ReadTimedNodes, which gives each item a time and checks that the times rise, so the
 * curve and gradient readers deal only with what follows the time. Bad input goes to Fail on the
 * node at fault, and the code after such a call relies on Fail not returning.
 */
#include "engine/assets/value_readers.h"

#include "engine/assets/read.h"

namespace engine {

std::vector<TimedNode> ReadTimedNodes(const Node& node) {
    if (!node.IsArray())
        return {{0, {node}}};

    const NodeList items = node.Items();
    std::vector<TimedNode> keys;
    keys.reserve(items.size());
    for (const Node& item : items) {
        // An item without a time is spread by its place: three items get 0, 0.5 and 1. The maximum
        // keeps a lone item from dividing by zero, so its time is 0.
        TimedNode key{static_cast<float>(keys.size()) / std::max(1.0f, static_cast<float>(items.size() - 1)), {}};
        // Only a number in front makes a time: [0.25, 5] becomes time 0.25 and rest {5}, while a
        // list that begins with anything else stays whole.
        if (const auto parts = item.IsArray() ? std::optional(item.Items(2, 4)) : std::nullopt;
            parts && (*parts)[0].IsNumber()) {
            key.time = (*parts)[0].AsFloat();
            key.rest.reserve(parts->size() - 1);
            key.rest.insert(key.rest.end(), std::next(parts->begin()), parts->end());
        } else {
            key.rest.push_back(item);
        }
        // Equal times fail too. Timed and untimed items may mix, but [1, [0, 2]] fails, as both
        // keys fall at 0.
        if (!keys.empty() && key.time <= keys.back().time)
            item.Fail("the times of keys must rise");
        keys.push_back(std::move(key));
    }
    return keys;
}

void Read(const Node& node, Curve& value) {
    if (node.IsString()) {
        Ease ease{};
        Read(node, ease);
        value = Curve::FromEase(ease);
        return;
    }

    const std::vector<TimedNode> authored = ReadTimedNodes(node);
    std::vector<Vector2> points;
    points.reserve(authored.size());
    for (const TimedNode& key : authored)
        points.emplace_back(key.time, key.rest[0].AsFloat());
    // Smooth supplies the tangents that were not authored. The loop below pairs keys by index, so
    // it needs one key per point in the same order.
    const Curve smooth = Curve::Smooth(points);

    std::vector<Keyframe> keys(smooth.Keys().begin(), smooth.Keys().end());
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::vector<Node>& rest = authored[i].rest;
        if (rest.size() == 2)
            rest[1].Fail("a key has both tangents or neither");
        if (rest.size() == 3) {
            keys[i].inTangent = rest[1].AsFloat();
            keys[i].outTangent = rest[2].AsFloat();
        }
    }
    value = Curve(std::move(keys));
}

void Read(const Node& node, Gradient& value) {
    // [colour, alpha] is one colour, not a list of two.
    const bool isOneColor = node.IsArray() && node.Items().size() == 2 && node.Items()[1].IsNumber();
    std::vector<Gradient::Key> keys;
    for (const TimedNode& key : isOneColor ? std::vector<TimedNode>{{0, {node}}} : ReadTimedNodes(node)) {
        if (key.rest.size() != 1)
            key.rest[1].Fail("a gradient's key is [time, colour]");
        keys.push_back({key.time});
        Read(key.rest[0], keys.back().color);
    }
    value = Gradient(std::move(keys));
}

void Read(const Node& node, TimeSpan& value) {
    const auto span = node.IsNumber() ? TimeSpan::FromSeconds(node.AsDouble()) : TimeSpan::Parse(node.AsString());
    if (!span)
        node.Fail("expected seconds or \"[d.]hh:mm:ss\"");
    value = *span;
}

void Read(const Node& node, DateTime& value) {
    const std::optional<DateTime> date = DateTime::Parse(node.AsString());
    if (!date)
        node.Fail("expected a date such as \"2024-03-01T10:15:30\"");
    value = *date;
}

} // namespace engine
