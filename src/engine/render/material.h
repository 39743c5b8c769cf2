// The values that change how one drawable is shaded. Each drawable has its own, and they never break a batch.
#pragma once

#include <algorithm>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/render/paint.h"

namespace engine {

struct Material {
    Color color = Color::White();
    /// "_EmissionIntensity", 0 to 1: blinks towards white.
    float emissionIntensity = 0;
    /// "_FillPhase", 0 to 1: dims towards the shadow colour.
    float fillPhase = 0;
    /// "_Arc1": the degrees of a sprite that are cut away, clockwise from the top.
    float arc = 0;
    bool isAdditive = false;

    static bool HasFloat(std::string_view name);
    /// Both throw for a name that no value has.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    /// This material as part of a group that has `outer`. Inline, since every drawable of every frame asks it.
    Material Within(const Material& outer) const {
        return {color * outer.color, std::max(emissionIntensity, outer.emissionIntensity),
                std::max(fillPhase, outer.fillPhase), std::max(arc, outer.arc), isAdditive || outer.isAdditive};
    }
    Paint ToPaint(Color tint = Color::White()) const {
        return {.tint = tint * color, .flash = emissionIntensity, .dim = fillPhase, .isAdditive = isAdditive};
    }

    bool operator==(const Material&) const = default;
};
BOOST_DESCRIBE_STRUCT(Material, (), (color, emissionIntensity, fillPhase, arc, isAdditive))

} // namespace engine
