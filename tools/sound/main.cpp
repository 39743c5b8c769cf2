// The synthesiser that the build runs on each sound recipe.
#include <iostream>

#include "mixdown.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: make-sound INSTRUMENTS RECIPE OUTPUT.wav\n";
        return 2;
    }
    try {
        sound::WriteWav(argv[3], sound::MixDown(sound::ReadRecipe(argv[2], argv[1])));
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
