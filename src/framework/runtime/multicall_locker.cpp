#include "framework/runtime/multicall_locker.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

bool MulticallLockerManager::TryPlay(const MulticallInfo& info) {
    if (_currentRunLockers.contains(info.Key))
        return false;
    if (!info.Key.empty() && info.LockTime > 0) {
        _currentRunLockers.insert(info.Key);
        DelayManager::Instance()->ExecuteInTimeUnscaled(
            info.LockTime, {this, [this, key = info.Key] { _currentRunLockers.erase(key); }});
    }
    return true;
}

} // namespace framework
