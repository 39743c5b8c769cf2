// Turns a recipe into finished samples, and those into a file.
#pragma once

#include "recipe.h"

namespace sound {

/// Sums the layers at the recipe's level, or lower if that would clip. What rings on past the end of a loop is heard
/// at its start, so the seam is silent; any other sound ends in silence.
Samples MixDown(const Recipe& recipe);

/// Writes 16-bit mono PCM, making the file's folder if need be.
void WriteWav(const std::filesystem::path& file, const Samples& samples);

} // namespace sound
