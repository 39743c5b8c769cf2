// The authored forms of curves, gradients, dates and time spans.
#pragma once

#include "engine/assets/node.h"
#include "engine/core/curve.h"
#include "engine/core/date_time.h"

namespace engine {

/// A number for a constant; an ease's name; values spread evenly from 0 to 1, as in [0, 1, 0]; or keys, each
/// [time, value] with smooth tangents or [time, value, inTangent, outTangent].
void Read(const Node& node, Curve& value);
/// One colour; colours spread evenly from 0 to 1; or keys, each [time, colour].
void Read(const Node& node, Gradient& value);
/// Seconds, or "[-][d.]hh:mm:ss".
void Read(const Node& node, TimeSpan& value);
/// ISO 8601.
void Read(const Node& node, DateTime& value);

/// One key of a list of keys. `rest` is what follows the time, or the whole item when it has no time.
struct TimedNode {
    float time;
    std::vector<Node> rest;
};

/// Splits a list into keys of rising time. An item is [time, ...], or else takes its time from its place in the list.
/// Anything but a list is one key at time 0.
std::vector<TimedNode> ReadTimedNodes(const Node& node);

} // namespace engine
