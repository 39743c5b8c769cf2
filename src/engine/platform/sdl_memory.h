// What SDL allocates, and how.
#pragma once

namespace engine {

/// Makes all memory that SDL hands out start zeroed, also the part that a reallocation adds. The picture loader reads
/// memory that it never wrote when it dashes a stroke around a closed outline, so that its seam came out differently
/// with what a thread's heap held before: in another build, another run or a band of rows. Done once; best before SDL
/// starts, while no other thread uses it. Throws std::runtime_error when SDL refuses.
void ZeroSdlAllocations();

} // namespace engine
