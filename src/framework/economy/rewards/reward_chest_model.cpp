/*
 * Drives a chest's animator and its delayed sounds. Open and Close fire their trigger at once,
 * while the sound waits for its own delay; creation only schedules the drop sound.
 */
#include "framework/economy/rewards/reward_chest_model.h"

#include "framework/runtime/delay_manager.h"

namespace framework {

void RewardChestModel::WhenCreated() {
    PlayLater(_dropChestDelay, _dropChestSound);
}

void RewardChestModel::Open() {
    if (_animator)
        _animator->SetTrigger(OpenParameter);
    PlayLater(_openChestDelay, _openChestSound);
}

void RewardChestModel::Close() {
    if (_animator)
        _animator->SetTrigger(CloseParameter);
    PlayLater(_closeChestDelay, _closeChestSound);
}

void RewardChestModel::PlayLater(float delay, const Ref<AudioSystemUnit>& sound) {
    // Without a sound nothing is scheduled. The callback holds its own copy of the reference.
    if (sound)
        DelayManager::Instance()->ExecuteInTime(delay, {this, [sound] {
                                                            if (sound)
                                                                sound->PlayAsEffect();
                                                        }});
}

} // namespace framework
