// A level's board at twice its width and height: four copies of its map, with one hero and one exit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

/// Two copies of each row side by side, and two copies of the rows one above the other. The copies hold no hero and
/// no exit, only a cell where those were.
std::vector<std::string> DoubledMap(const std::vector<std::string>& map);

/// Writes into `overlay` the level's file from `content` with its map doubled. `levelPath` has no extension. Throws
/// when the file gives no map of its own.
void WriteDoubledLevel(const std::filesystem::path& content, const std::string& levelPath,
                       const std::filesystem::path& overlay);

} // namespace bench
