// The texts of numbers as the player sees them, and two changes of spelling.
#pragma once

#include "framework/framework.h"

namespace framework::StringUtils {

/// 1234 is "1.23K"; after K, M, B and T come "aa", "ab" and so on. `amountNumbers` counts significant digits, and the
/// rest is cut off, never rounded up. Below 1000, `shouldUseInt` drops the fraction.
std::string BigNumberToString(double target, int amountNumbers = 3, bool shouldUseInt = true);
std::string BigNumberToString(float target, int amountNumbers = 3);
std::string BigNumberToString(int target, int amountNumbers = 3);

/// Rounded down to `amountNumbers` decimals.
std::string FloatingToString(double target, int amountNumbers = 2, std::string_view format = {});
std::string FloatingToString(float target, int amountNumbers = 2, std::string_view format = {});

/// "HUDPanel" is "hud_panel". Capitals at the very end fall apart: "ShopUI" is "shop_u_i".
std::string ToSnakeCase(std::string_view text);

/// Lays a stroke over every character.
std::string StrikeThrough(std::string_view text);

} // namespace framework::StringUtils
