// Breaks a text into lines and places its letters. Needs no GL.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Font;

/// A text set at a size of one em.
struct TextLayout {
    struct Letter {
        char32_t code = 0;
        /// From the start of its line.
        float x = 0;
        int line = 0;
        /// From a tag, as in "<color=#ff0000>red</color>".
        std::optional<Color> color;
    };

    /// Lines break at line feeds, and at the last space that keeps them within `maxWidth`. A word is never split.
    static TextLayout Make(std::string_view text, Font& font, float maxWidth);

    float Width() const;
    int LineCount() const { return static_cast<int>(lineWidths.size()); }

    /// Without the blanks.
    std::vector<Letter> letters;
    std::vector<float> lineWidths;
};

} // namespace engine
