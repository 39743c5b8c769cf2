/*
 * Impact asks the locker first and plays nothing when refused; vibration and sound are each
 * optional, and reading accepts an object of fields or a bare sound.
 */
#include "framework/scene_kit/feedback/game_impact_info.h"

#include "engine/assets/read.h"

namespace framework {

bool GameImpactInfo::Impact() const {
    if (!MulticallLockerUtils::TryPlay(_multicall))
        return false;
    if (_taptic != ImpactFeedback::None)
        (*Vibrate)(_taptic);
    if (_sfxUnit)
        _sfxUnit->PlayAsEffect();
    return true;
}

void Read(const Node& node, GameImpactInfo& info) {
    if (node.IsObject())
        ReadFields(node, info);
    else
        engine::Read(node, info._sfxUnit);
}

} // namespace framework
