// Keeps an effect from firing many times in a burst, such as one sound for a shower of coins.
#pragma once

#include <set>

#include "framework/runtime/singleton.h"

namespace framework {

struct MulticallInfo {
    /// The empty key is never locked.
    std::string Key;
    /// In unscaled seconds.
    float LockTime = 0;

    static MulticallInfo Default() { return {"", 0.05f}; }
    static MulticallInfo CoinsFinishFlyIteraction() { return {"coins_finish_fly_iteraction", 0.05f}; }

    BOOST_DESCRIBE_CLASS(MulticallInfo, (), (Key, LockTime), (), ())
};

class MulticallLockerManager : public Singleton<MulticallLockerManager> {
public:
    /// Whether the effect may play now. A yes locks its key; a no does not lengthen the lock.
    bool TryPlay(const MulticallInfo& info);

private:
    std::set<std::string> _currentRunLockers;
};

namespace MulticallLockerUtils {

inline bool TryPlay(const MulticallInfo& info) {
    return MulticallLockerManager::Instance()->TryPlay(info);
}

} // namespace MulticallLockerUtils

} // namespace framework
