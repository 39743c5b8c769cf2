// A recipe says which notes of which voices make up a sound. Times are in seconds.
#pragma once

#include <filesystem>

#include "voice.h"

namespace sound {

struct Note {
    double start = 0;
    double length = 0;
    std::optional<double> frequency;
    double gain = 1;
};

struct Layer {
    Voice voice;
    std::vector<Note> notes;
    double room = 0; ///< How much of the layer reverberates.
};

struct Recipe {
    std::vector<Layer> layers;
    double level = -17; ///< Decibels below full scale at the loudest moment.
    std::optional<double> loop;
};

/// Throws std::runtime_error naming the file, the field and the reason when either file has a mistake.
Recipe ReadRecipe(const std::filesystem::path& file, const std::filesystem::path& instrumentsFile);

} // namespace sound
