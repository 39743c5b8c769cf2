#pragma once

#include "framework/framework.h"

namespace framework {

/// A dotted version. A part that is no number, or is missing, counts as 0.
class AppVersion {
public:
    explicit AppVersion(std::string version = {});

    const std::string& Version() const { return _version; }
    /// -1, 0 or 1.
    int CompareTo(const AppVersion& other) const;

private:
    std::string _version;
    std::vector<int> _numbers;
};

namespace AppVersionUtils {

/// Whether an update from `down` to `up` brings `version`.
inline bool IsUpgrade(const AppVersion& version, const AppVersion& down, const AppVersion& up) {
    return version.CompareTo(down) > 0 && version.CompareTo(up) <= 0;
}

} // namespace AppVersionUtils

} // namespace framework
