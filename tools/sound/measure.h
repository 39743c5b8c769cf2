// Measures a finished sound for the faults that a listener hears as distortion or clicks, and for what tells it apart.
#pragma once

#include <filesystem>
#include <string>

#include "voice.h"

namespace sound {

struct Measures {
    double seconds = 0;
    double level = 0;      ///< Decibels below full scale of the loudest 50 ms, as a recipe's "level" means.
    double peak = 0;       ///< The largest sample, as a share of full scale.
    int clipped = 0;       ///< Samples at or near full scale.
    double dcOffset = 0;   ///< The mean sample, as a share of full scale.
    double onset = 0;      ///< Seconds from the start until half the peak.
    double pitch = 0;      ///< Hz: the strongest frequency of the loudest stretch.
    double brightness = 0; ///< Hz: the centre of mass of that stretch's spectrum.

    /// How roughly the end meets the start (a loop) or silence (the edges of a one-shot), beside how roughly the
    /// samples near it meet each other. A click is an edge much rougher than its neighbourhood.
    struct Edge {
        double jump = 0;   ///< The step across the edge, as a share of full scale.
        double slope = 0;  ///< The change of slope across it.
        double kink = 0;   ///< The roughest bend at the edge.
        double beside = 0; ///< The roughest bend among the samples near it, never below an inaudible floor.
        bool Clicks() const { return kink > beside; }
    };
    bool isLoop = false;
    Edge seam;  ///< Only for a loop: from the last sample round to the first.
    Edge start; ///< Only for a one-shot: from silence into the first sample.
    Edge end;   ///< Only for a one-shot: from the last sample into silence.
};

Measures Measure(const Samples& samples, bool isLoop);

/// The faults of a sound, in words; empty when it is clean.
std::vector<std::string> Faults(const Measures& measures);

/// Reads the 16-bit mono files that WriteWav makes, as shares of full scale.
Samples ReadWav(const std::filesystem::path& file);

/// Synthesises nothing: reads every recipe in the content's `Sounds` and the file that the build made of it in the
/// same place under `generated`, prints one line of measures for each, then the one-shots that may be hard to tell
/// apart, and checks that every sound unit in the content loops exactly the clips that are made to loop. Returns the
/// number of faults.
int MeasureAll(const std::filesystem::path& content, const std::filesystem::path& generated, std::ostream& out);

} // namespace sound
