// The chest room: keys buy a visit, a row of closed chests hides rewards drawn from one pool per phase, and rewarded
// videos add batches of chests. The best reward lies in one pool at or after a set phase.
#pragma once

#include "engine/render/sprite.h"
#include "framework/economy/rewards/reward_so.h"
#include "framework/runtime/singleton.h"

namespace framework {

struct ChestRoomRewardsReturnData {
    std::vector<Ref<RewardSO>> rewards;
    Ref<RewardSO> bestReward;
};

class ChestRoomSettings : public Asset {
public:
    std::vector<Required<RewardSO>> BaseRewards;
    /// Preferred, while they can still be collected.
    std::vector<Required<RewardSO>> FirstPriorityBestRewards;
    std::vector<Required<RewardSO>> InfinityCollectionBestRewards;
    bool ShouldSpendAllCurrency = true;
    int CurrencyForOpenRoom = 3;
    int StartOpenSlotsCount = 3;
    int OpenSlotsCountPerAttempt = 3;
    int UnlockAttempts = 2;
    int BestRewardAttemptIndexMin = 2;
    Ref<Sprite> ClosedElementSprite;
    bool ShouldControlBanner = false;
    bool ShouldUseNewSkin = true;

    Ref<RewardSO> GetBaseReward() const;
    Ref<RewardSO> GetBestReward() const;
    /// `count` rewards; with shouldGetBest the first of them is a best reward.
    ChestRoomRewardsReturnData GetRewards(bool shouldGetBest, int count) const;

    void Validate() const;

    BOOST_DESCRIBE_CLASS(ChestRoomSettings, (Asset),
                         (BaseRewards, FirstPriorityBestRewards, InfinityCollectionBestRewards, ShouldSpendAllCurrency,
                          CurrencyForOpenRoom, StartOpenSlotsCount, OpenSlotsCountPerAttempt, UnlockAttempts,
                          BestRewardAttemptIndexMin, ClosedElementSprite, ShouldControlBanner, ShouldUseNewSkin),
                         (), ())
};

/// One visit.
struct ChestRoomChestData {
    int CanOpenSlotsCount = 0;
    int AttemptsLeft = 0;

    ChestRoomChestData() = default;
    ChestRoomChestData(int startCanOpenSlotsCount, int addSlotsCount, int attemptsLeft,
                       std::vector<std::vector<Ref<RewardSO>>> rewards)
        : CanOpenSlotsCount(startCanOpenSlotsCount),
          AttemptsLeft(attemptsLeft),
          _addSlotsCount(addSlotsCount),
          _startAttempsCount(attemptsLeft),
          _chestRewards(std::move(rewards)) {}

    /// Whether a batch was added.
    bool AddSlots();
    /// The next reward of the present phase's pool, or none when it is empty.
    Ref<RewardSO> GetReward();
    const std::vector<std::vector<Ref<RewardSO>>>& Pools() const { return _chestRewards; }

private:
    int _addSlotsCount = 0;
    int _startAttempsCount = 0;
    std::vector<std::vector<Ref<RewardSO>>> _chestRewards;
};

class ChestRoomManager : public Singleton<ChestRoomManager> {
public:
    static constexpr const char* AddSlotsPlacement = "chest_room_add_slots";

    Event<Ref<RewardSO>> OnOpenSlotEvent;
    Event<> OnBaseSlotsIsOver;
    Event<> OnAdditionalSlotsIsOver;
    Event<> OnAddSlotsEvent;

    void Initialize() override;

    /// Whether the keys suffice; opening does not check.
    bool CanShowScreen() const;
    void OpenChestRoom();
    virtual void SpendChestRoomCurrency();
    void TryOpenSlot();
    /// Offers a video for another batch, once every chest of this one is open.
    void TryAddSlots();
    void AddSlots();
    bool AddRewardToPlayer(Ref<RewardSO>& reward);
    void FinishChestRoom();

    const ChestRoomChestData& CurrentChestData() const { return _currentChestData; }
    const Ref<ChestRoomSettings>& Settings() const { return _chestRoomSettings; }
    const Ref<RewardSO>& BestReward() const { return _bestReward; }

private:
    Ref<RewardSO> DrawReward();

    Ref<ChestRoomSettings> _chestRoomSettings;
    Ref<RewardSO> _bestReward;
    ChestRoomChestData _currentChestData;
};

} // namespace framework
