// The chest that the chest popup drops in: its lid opens and shuts by animation, and its open clip reports, by an
// event named "ChestOpened", the moment the rewards may spring out.
#pragma once

#include "engine/animation/animator.h"
#include "framework/shell/audio/audio_system_unit.h"

namespace framework {

class RewardChestModel : public Component, public IAnimationEventReceiver {
public:
    static constexpr AnimatorId OpenParameter{"Open"};
    static constexpr AnimatorId CloseParameter{"Close"};
    static constexpr const char* OpenedEventKey = "ChestOpened";

    Event<> OnChestOpened;

    void Open();
    void Close();
    void ChestOpened() { OnChestOpened.Raise(); }
    const Ref<SceneObject>& RewardsSpawnPoint() const { return _rewardsSpawnPoint; }

    void OnEvent(const std::string& key) override {
        if (key == OpenedEventKey)
            ChestOpened();
    }

protected:
    void WhenCreated() override;

private:
    void PlayLater(float delay, const Ref<AudioSystemUnit>& sound);

    Ref<Animator> _animator;
    Ref<SceneObject> _rewardsSpawnPoint;
    float _dropChestDelay = 0;
    Ref<AudioSystemUnit> _dropChestSound;
    float _openChestDelay = 0;
    Ref<AudioSystemUnit> _openChestSound;
    float _closeChestDelay = 0;
    Ref<AudioSystemUnit> _closeChestSound;

    BOOST_DESCRIBE_CLASS(RewardChestModel, (Component), (), (),
                         (_animator, _rewardsSpawnPoint, _dropChestDelay, _dropChestSound, _openChestDelay,
                          _openChestSound, _closeChestDelay, _closeChestSound))
};

} // namespace framework
