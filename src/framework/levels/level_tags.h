// The tags by which content describes a level.
#pragma once

namespace framework {

namespace LevelTypes {
inline constexpr const char* Normal = "Normal";
inline constexpr const char* Bonus = "Bonus";
inline constexpr const char* Boss = "Boss";
inline constexpr const char* Purchase = "Purchase";
inline constexpr const char* Start = "Start";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Hard = "Hard";
} // namespace LevelTypes

namespace LevelTutorialTypes {
inline constexpr const char* None = "None";
inline constexpr const char* Default = "Default";
inline constexpr const char* EightInput = "EightInput";
inline constexpr const char* TapInput = "TapInput";
} // namespace LevelTutorialTypes

} // namespace framework
