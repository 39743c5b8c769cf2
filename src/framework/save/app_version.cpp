#include "framework/save/app_version.h"

#include "engine/core/text_format.h"

namespace framework {

AppVersion::AppVersion(std::string version) : _version(std::move(version)) {
    for (auto part : std::views::split(_version, '.'))
        _numbers.push_back(ParseInt({part.begin(), part.end()}).value_or(0));
}

int AppVersion::CompareTo(const AppVersion& other) const {
    std::vector<int> mine = _numbers, theirs = other._numbers;
    mine.resize(std::max(mine.size(), theirs.size()));
    theirs.resize(mine.size());
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

} // namespace framework
