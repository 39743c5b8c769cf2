// The coarse order in which a camera draws. A layer's id is its value, and higher ids are in front.
#pragma once

#include <compare>

#include <boost/describe.hpp>

namespace engine {

enum class SortingLayer { Background = -1, Default = 0, Gui = 1, Overlay = 2 };
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Default, Gui, Overlay)

/// Within a layer, higher orders are in front.
struct Sorting {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    auto operator<=>(const Sorting&) const = default;
};

} // namespace engine
