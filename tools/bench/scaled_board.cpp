/*
 * Builds a level whose board is doubled both ways. WriteDoubledLevel reads the prefab, runs its
 * text map through DoubledMap and writes the result under the overlay, so the content folder is
 * only read. A missing prefab or map throws before anything is written.
 */
#include "bench/scaled_board.h"

#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/platform/files.h"

namespace bench {

namespace {

std::vector<std::string> Tokens(const std::string& row) {
    std::istringstream stream(row);
    std::vector<std::string> tokens;
    for (std::string token; stream >> token;)
        tokens.push_back(token);
    return tokens;
}

// The whole token is compared, so a longer one that merely begins with H or F is kept.
std::string Copy(const std::string& token) {
    return token == "H" || token == "F" ? "." : token;
}

} // namespace

std::vector<std::string> DoubledMap(const std::vector<std::string>& map) {
    std::vector<std::string> original, copy;
    for (const std::string& row : map) {
        const std::vector<std::string> tokens = Tokens(row);
        std::vector<std::string> copied;
        copied.reserve(tokens.size());
        for (const std::string& token : tokens)
            copied.push_back(Copy(token));
        // The row "a H" gives "a H a ." here and "a . a ." for the copy, so one quarter alone
        // keeps its hero.
        original.push_back(fmt::format("{} {}", fmt::join(tokens, " "), fmt::join(copied, " ")));
        copy.push_back(fmt::format("{} {}", fmt::join(copied, " "), fmt::join(copied, " ")));
    }
    // The copy goes on top, so that the hero keeps the bottom rows.
    copy.insert(copy.end(), original.begin(), original.end());
    return copy;
}

void WriteDoubledLevel(const std::filesystem::path& content, const std::string& levelPath,
                       const std::filesystem::path& overlay) {
    const std::filesystem::path file = std::filesystem::path(levelPath).replace_extension(".prefab");
    const std::optional<std::string> text = engine::TryReadFile(content / file);
    if (!text)
        throw std::runtime_error(fmt::format("there is no {} in the content", file.string()));
    // The last two arguments turn exceptions on and let comments pass; the written file loses
    // those comments but keeps the order of its keys.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, true, true);
    const auto where = nlohmann::ordered_json::json_pointer("/Level/gridController/levelCreateData/map");
    if (!json.contains(where))
        throw std::runtime_error(fmt::format("{} does not draw its own board", file.string()));
    json[where] = DoubledMap(json[where].get<std::vector<std::string>>());
    engine::WriteFileAtomically(overlay / file, json.dump(2));
}

} // namespace bench
