// The "guids" table, which the build makes, and helpers on its paths.
#pragma once

#include <filesystem>

#include "framework/framework.h"

namespace framework {

namespace GuidUtils {

inline constexpr size_t GuidLength = 32;

std::filesystem::path GuidsPath();
/// From GUID to path, read at first use. A missing file is logged once, and a bad or repeated line is logged and
/// skipped.
std::map<std::string, std::string>& GuidMap();
/// Empty for an unknown GUID.
std::string GuidToAssetPath(const std::string& guid);
/// A new one, in the hyphenated form.
std::string GenerateGuid();

} // namespace GuidUtils

namespace PathUtils {

/// Empty for a path that has no extension.
std::string RemovePathExtension(std::string_view path);
/// With the ".meta" file beside it.
void DeleteDirectory(const std::filesystem::path& folder);
void CheckDirectory(const std::filesystem::path& folder);

} // namespace PathUtils

} // namespace framework
