/*
 * Runs one chest room visit, from drawing its rewards to opening chests and adding batches for
 * watched videos. OpenChestRoom fills the pools in advance, one for the start and one for each
 * possible video, and then spends the keys; later draws take rewards out of those pools. The
 * visit's state is a ChestRoomChestData, whose AttemptsLeft picks the pool and whose
 * CanOpenSlotsCount tells how many chests may still be opened. TryOpenSlot and AddSlots change
 * that state first and then raise the events that the screen listens to. Initialize must come
 * before a visit, since opening reads the settings it loads.
 */
#include "framework/economy/chests/chest_room_manager.h"

#include "framework/economy/currencies/currency_handlers.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/settings/config_registry.h"
#include "framework/utils/list_utills.h"
#include "framework/utils/random_utils.h"

namespace framework {

Ref<RewardSO> ChestRoomSettings::GetBaseReward() const {
    return BaseRewards.at(ListUtills::GetRandomIndex(BaseRewards));
}

Ref<RewardSO> ChestRoomSettings::GetBestReward() const {
    std::vector<Ref<RewardSO>> choice;
    // Rewards that can no longer be collected are passed over here. The infinity list is taken
    // without that check, and only when this loop finds nothing.
    for (const Required<RewardSO>& reward : FirstPriorityBestRewards)
        if (reward->CanCollect())
            choice.push_back(reward);
    if (choice.empty())
        choice.assign(InfinityCollectionBestRewards.begin(), InfinityCollectionBestRewards.end());
    if (choice.empty()) {
        // Reached when the first priority rewards are all used up and the infinity list is empty,
        // a setup that Validate accepts.
        LogError("ChestRoomSettings: there is no best reward to give");
        return GetBaseReward();
    }
    return choice[ListUtills::GetRandomIndex(choice)];
}

ChestRoomRewardsReturnData ChestRoomSettings::GetRewards(bool shouldGetBest, int count) const {
    ChestRoomRewardsReturnData data;
    for (int i = 0; i < count; ++i) {
        // The best reward goes to the front of the list, but GetReward draws at random, so this
        // place does not decide which chest holds it.
        if (i == 0 && shouldGetBest)
            data.rewards.push_back(data.bestReward = GetBestReward());
        else
            data.rewards.push_back(GetBaseReward());
    }
    return data;
}

void ChestRoomSettings::Validate() const {
    if (BaseRewards.empty())
        throw ContentError("the chest room needs base rewards");
    if (FirstPriorityBestRewards.empty() && InfinityCollectionBestRewards.empty())
        throw ContentError("the chest room needs a best reward");
    // Pools are numbered from 0 to UnlockAttempts. With two attempts a minimum of 2 names the last
    // pool, while 3 would leave the visit without a best reward.
    if (BestRewardAttemptIndexMin > UnlockAttempts)
        throw ContentError("the best reward must lie in a pool that a video can reach");
}

bool ChestRoomChestData::AddSlots() {
    if (AttemptsLeft <= 0)
        return false;
    CanOpenSlotsCount += _addSlotsCount;
    --AttemptsLeft;
    return true;
}

Ref<RewardSO> ChestRoomChestData::GetReward() {
    // The pool index is the number of batches added so far: with two attempts at the start, two
    // left gives pool 0, one left gives pool 1 and none left gives pool 2.
    const int index = _startAttempsCount - AttemptsLeft;
    if (index < 0 || index >= static_cast<int>(_chestRewards.size()) || _chestRewards[index].empty())
        return {};
    std::vector<Ref<RewardSO>>& pool = _chestRewards[index];
    const int drawn = ListUtills::GetRandomIndex(pool);
    Ref<RewardSO> reward = pool[drawn];
    // Drawn rewards leave the pool, so one entry is not handed out twice.
    pool.erase(pool.begin() + drawn);
    return reward;
}

void ChestRoomManager::Initialize() {
    Singleton::Initialize();
    _chestRoomSettings = GetConfig<ChestRoomSettings>("");
}

bool ChestRoomManager::CanShowScreen() const {
    return KeysCurrencyHandler::Instance()->IsEnoughCurrency(_chestRoomSettings->CurrencyForOpenRoom);
}

void ChestRoomManager::OpenChestRoom() {
    const ChestRoomSettings& settings = *_chestRoomSettings;
    if (settings.ShouldControlBanner)
        AdvertisementManager::Instance()->HideBanner();
    const int poolsCount = settings.UnlockAttempts + 1;
    std::vector<std::vector<Ref<RewardSO>>> pools(poolsCount);
    _bestReward = nullptr;
    // Counts the pools that may still take the best reward. With three pools and a minimum of 0 it
    // starts at 3: pools 0 and 1 leave it to chance, and pool 2 sees 1 and must take it. With a
    // minimum of 2 it starts at 1, so pool 2 takes it at once.
    int remaining = poolsCount - settings.BestRewardAttemptIndexMin;
    for (int k = 0; k < poolsCount; ++k) {
        const int count = k == 0 ? settings.StartOpenSlotsCount : settings.OpenSlotsCountPerAttempt;
        bool shouldGetBest = false;
        if (k >= settings.BestRewardAttemptIndexMin && !_bestReward) {
            shouldGetBest = remaining <= 1 || RandomUtils::RandomBool();
            --remaining;
        }
        ChestRoomRewardsReturnData drawn = settings.GetRewards(shouldGetBest, count);
        pools[k] = std::move(drawn.rewards);
        if (shouldGetBest)
            _bestReward = drawn.bestReward;
    }
    SpendChestRoomCurrency();
    _currentChestData = ChestRoomChestData(settings.StartOpenSlotsCount, settings.OpenSlotsCountPerAttempt,
                                           settings.UnlockAttempts, std::move(pools));
}

void ChestRoomManager::SpendChestRoomCurrency() {
    KeysCurrencyHandler& keys = *KeysCurrencyHandler::Instance();
    // With five keys and a price of three, spending all leaves none, and spending the price leaves
    // two.
    keys.TrySpend(_chestRoomSettings->ShouldSpendAllCurrency ? keys.Balance()
                                                             : _chestRoomSettings->CurrencyForOpenRoom);
}

Ref<RewardSO> ChestRoomManager::DrawReward() {
    Ref<RewardSO> reward = _currentChestData.GetReward();
    // A pool that ran dry, which the data should never let happen, still gives something.
    return reward ? reward : _chestRoomSettings->GetBaseReward();
}

void ChestRoomManager::TryOpenSlot() {
    if (_currentChestData.CanOpenSlotsCount <= 0)
        return;
    const Ref<RewardSO> reward = DrawReward();
    // Lowered before the event, because the screen reads this count again while handling it.
    --_currentChestData.CanOpenSlotsCount;
    OnOpenSlotEvent.Raise(reward);
    if (_currentChestData.CanOpenSlotsCount > 0)
        return;
    // With two attempts the base event comes twice, after the starting chests and after the first
    // batch, and the additional one after the second batch.
    if (_currentChestData.AttemptsLeft <= 0)
        OnAdditionalSlotsIsOver.Raise();
    else
        OnBaseSlotsIsOver.Raise();
}

void ChestRoomManager::TryAddSlots() {
    // A pool holds exactly the chests of its phase, so a batch comes only once the present one is used up.
    if (_currentChestData.CanOpenSlotsCount > 0 || _currentChestData.AttemptsLeft <= 0)
        return;
    AdvertisementManager::Instance()->ShowVideo({this,
                                                 [this](bool isWatched) {
                                                     if (isWatched)
                                                         AddSlots();
                                                 }},
                                                AddSlotsPlacement);
}

void ChestRoomManager::AddSlots() {
    if (_currentChestData.AddSlots())
        OnAddSlotsEvent.Raise();
}

// Takes a reward from the present pool and hands it over through `reward`. It neither collects it
// nor lowers the number of chests left to open.
bool ChestRoomManager::AddRewardToPlayer(Ref<RewardSO>& reward) {
    reward = DrawReward();
    return static_cast<bool>(reward);
}

void ChestRoomManager::FinishChestRoom() {
    if (_chestRoomSettings->ShouldControlBanner)
        AdvertisementManager::Instance()->ShowBanner("");
}

} // namespace framework
