// The synthesiser that the build runs on each sound recipe, and the measure of what it made.
#include <iostream>
#include <string_view>

#include "measure.h"
#include "mixdown.h"

int main(int argc, char** argv) {
    const bool measuring = argc == 4 && std::string_view(argv[1]) == "--measure";
    if (argc != 4) {
        std::cerr << "usage: make-sound INSTRUMENTS RECIPE OUTPUT.wav\n"
                     "       make-sound --measure CONTENT-FOLDER GENERATED-FOLDER\n";
        return 2;
    }
    try {
        if (measuring)
            return sound::MeasureAll(argv[2], argv[3], std::cout) == 0 ? 0 : 1;
        sound::WriteWav(argv[3], sound::MixDown(sound::ReadRecipe(argv[2], argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
