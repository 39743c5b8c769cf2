/*
 * Reads a balance from the legacy store whichever numeric type it was saved as. Each type is tried
 * in turn, and a mismatch moves on to the next.
 */
#include "framework/economy/currencies/currency_save_data.h"

namespace framework {

template <class T>
std::optional<T> CurrencyHandlerSaveData::TryLoad(std::string_view key, T defaultValue) const {
    try {
        // A missing key gives the default, which counts as an answer, so LoadOldData then stops at
        // its first try.
        return Service<LegacyStore>().Read<T>(key, LegacyFile).value_or(defaultValue);
    } catch (const LegacyTypeError&) {
        return std::nullopt;
    } catch (...) {
        LogCurrentException(this);
        return defaultValue;
    }
}

double CurrencyHandlerSaveData::LoadOldData(std::string_view key) const {
    if (const std::optional balance = TryLoad<double>(key, NeverSet))
        return *balance;
    if (const std::optional balance = TryLoad<float>(key, NeverSet))
        return *balance;
    // A balance stored as the int 50 fails as double and as float, and is read here.
    return TryLoad<int>(key, NeverSet).value_or(0);
}

} // namespace framework
