/*
 * Looks up asset paths by GUID, makes new GUIDs and offers a few path helpers. GuidMap asks for
 * the GuidTable service, whose constructor parses the file; lookups then search the map in memory.
 * A line of the file is 32 characters of GUID with the path directly after them.
 */
#include "framework/settings/guid_utils.h"

#include <sstream>

#include "engine/core/random.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"

namespace framework {

namespace {

struct GuidTable {
    GuidTable() {
        const std::filesystem::path file = GuidUtils::GuidsPath();
        const std::optional<std::string> text = TryReadFile(file);
        if (!text)
            LogError("GuidMapper.Error can't find file : {}", file.string());
        std::istringstream lines(text.value_or(""));
        for (std::string line; std::getline(lines, line);) {
            constexpr size_t length = GuidUtils::GuidLength;
            // emplace leaves a taken key alone, so the first line of a repeated GUID wins.
            if (!line.empty() &&
                (line.size() < length || !paths.emplace(line.substr(0, length), line.substr(length)).second))
                LogError("{} has a short or repeated line: {}", file.string(), line);
        }
    }

    std::map<std::string, std::string> paths;
};

} // namespace

std::filesystem::path GuidUtils::GuidsPath() {
    return Service<Folders>().streaming / "guids";
}

std::map<std::string, std::string>& GuidUtils::GuidMap() {
    return Service<GuidTable>().paths;
}

std::string GuidUtils::GuidToAssetPath(const std::string& guid) {
    auto found = GuidMap().find(guid);
    return found == GuidMap().end() ? "" : found->second;
}

std::string GuidUtils::GenerateGuid() {
    const uint64_t high = Random::Stream().NextBits(), low = Random::Stream().NextBits();
    std::string guid = fmt::format("{:016x}{:016x}", high, low);
    // From the back, so that an insertion does not shift the places still to come; the groups have
    // 8, 4, 4, 4 and 12 digits.
    for (size_t place : {20, 16, 12, 8})
        guid.insert(place, "-");
    return guid;
}

std::string PathUtils::RemovePathExtension(std::string_view path) {
    // The search skips the last character, so a final dot starts no extension: "a.b." gives "a".
    const size_t dot = path.size() < 2 ? path.npos : path.rfind('.', path.size() - 2);
    return std::string(path.substr(0, dot == path.npos ? 0 : dot));
}

void PathUtils::DeleteDirectory(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    // Neither call fails when its target does not exist.
    std::filesystem::remove(folder.string() + ".meta");
}

void PathUtils::CheckDirectory(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
}

} // namespace framework
