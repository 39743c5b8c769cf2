/*
 * Checks how rewards pay out, move on to the next member and are drawn from chests, with two
 * one-time trophies and the coin as prizes. The fixture registers the trophy class, adds the two
 * groups that the chests draw from and sets the balance to 0, so an expected balance is a plain
 * sum. The tests build a list, group or chest from JSON, collect it, and read the effect from the
 * balance, the trophies' ownership or the chest's count of tries.
 */
#include "economy_test.h"
#include "framework/economy/rewards/chest_reward.h"

namespace framework {
namespace {

/// Can be owned once.
class Trophy : public RewardSO {
public:
    bool isOwned = false;
    float weight = 0;

    bool CanCollect() override { return !isOwned; }
    float RewardWeight() override { return weight; }
    std::string RewardType() override { return "trophy"; }
    std::string Text() override { return Asset::Name(); }
    void Collect() override { isOwned = true; }
    void UnCollect() override { isOwned = false; }

    // Only weight is described, so content can set it; isOwned stays out and starts false.
    BOOST_DESCRIBE_CLASS(Trophy, (RewardSO), (weight), (), ())
};

class RewardsTest : public EconomyTest {
protected:
    RewardsTest() {
        Service<TypeRegistry>().Add<Trophy>();
        _cup = MakeAsset<Trophy>("Cup", R"({"class": "Trophy", "weight": 1})");
        _medal = MakeAsset<Trophy>("Medal", R"({"class": "Trophy", "weight": 2})");
        AddContent("Test/Coins.asset", R"({"class": "GroupRewardSO", "rewards": ["Economy/Coin"]})");
        AddContent("Test/Trophies.asset", R"({"class": "GroupRewardSO", "groupId": "trophies",
            "shouldRememberReward": true, "rewards": ["Test/Cup", "Test/Medal"]})");
        Money().SetResource(0);
    }

    // The text in more is pasted in front of the chance list, so when given it must end in a
    // comma. The second entry, the trophies, is the one the chest treats as its best reward.
    Ref<ChestReward> Chest(float commonChance, float bestChance, float bestDelta, std::string_view more = "") {
        return MakeAsset<ChestReward>("Chest", fmt::format(R"({{"class": "ChestReward", {} "rewardsChanceInfos": [
            {{"chance": {}, "rewards": "Test/Coins"}}, {{"chance": {}, "chanceDelta": {}, "rewards": "Test/Trophies"}}]}})",
                                                           more, commonChance, bestChance, bestDelta));
    }

    Ref<Trophy> _cup, _medal;
};

TEST_F(RewardsTest, CurrencyAmountIsMultipliedBeforeTheAdditionalAmount) {
    const auto reward = MakeAsset<MainCurrencyRewardSO>("Ten", R"({"extends": "Economy/Coin", "amountToAdd": 10})");
    reward->SetAdditionalAmount(5);
    // The multiplier applies to the base amount only: 3 * 10 + 5 = 35.
    CommonRewardEntity{3, reward}.Collect();
    EXPECT_EQ(Money().Balance(), 35);
    // Takes back 10 + 5 = 15, so the 3 of the entity did not stay on the shared reward.
    reward->UnCollect();
    EXPECT_EQ(Money().Balance(), 20);

    reward->SetAmount(1500);
    reward->SetRewardMultiplier(2);
    // The text shows 1500 + 5 = 1505 rounded to 1.51K; the multiplier of 2 has no part in it.
    EXPECT_EQ(reward->Text(), "1.51K");
}

TEST_F(RewardsTest, ListMovesOnToItsNextMemberAndThenToItsDefault) {
    const auto list = MakeAsset<ListRewardSO>(
        "List", R"({"class": "ListRewardSO", "rewards": ["Test/Cup", "Test/Medal"], "defaultReward": "Economy/Coin"})");
    // Collecting a trophy makes it uncollectable, which moves the list on; the third id, "1", is
    // that of the default coin.
    for (const char* id : {"Cup", "Medal", "1"}) {
        EXPECT_EQ(list->Id(), id);
        list->Collect();
    }
    EXPECT_EQ(Money().Balance(), 1);
    EXPECT_EQ(list->GetRewardForId("Medal"), _medal);
    EXPECT_FALSE(list->GetRewardForId("Crown"));

    const auto spent =
        MakeAsset<ListRewardSO>("Spent", R"({"class": "ListRewardSO", "isRandom": true, "rewards": ["Test/Cup"]})");
    EXPECT_FALSE(spent->CanCollect());
    EXPECT_EQ(spent->Text(), "");
    // With its one member owned and no default, the list has nothing to act on, so the cup must
    // stay owned.
    spent->UnCollect();
    EXPECT_TRUE(_cup->isOwned);
}

TEST_F(RewardsTest, GroupKeepsItsRememberedMemberWhileThatCanBeCollected) {
    const auto group = Load<GroupRewardSO>("Test/Trophies");
    group->SetRememberedId("Medal");
    EXPECT_EQ(group->Reward(), _medal);
    _medal->Collect();
    // Asking for the reward also replaces the remembered id once the medal is owned.
    EXPECT_EQ(group->Reward(), _cup);
    EXPECT_EQ(group->RememberedId(), "Cup");
    group->Collect();
    EXPECT_FALSE(group->Reward());
}

TEST_F(RewardsTest, OnlyAChestsFirstSlotIsDrawnByTheGrownChances) {
    const auto chest = Chest(70, 30, 10, R"("rewardsCount": [2, 3],)");
    int bestCount = 0;
    for (int i = 0; i < 2400; ++i) {
        chest->Collected(false);
        // Set after Collected, so that each draw starts from a count of 2 whatever Collected left
        // there.
        chest->SetOpenTriesCount(2);
        const std::vector<Ref<RewardSO>> rewards = chest->Rewards();
        ASSERT_THAT(rewards.size(), testing::AnyOf(2, 3));
        ASSERT_EQ(std::count(rewards.begin() + 1, rewards.end(), _cup), 0);
        bestCount += rewards.front() == _cup;
    }
    // Two tries raise the best chance to 30 + 2 * 10 = 50 against 70, so 50 / 120 of 2400 draws
    // gives 1000. The margin of 90 is over three standard deviations of about 24.
    EXPECT_NEAR(bestCount, 1000, 90);
}

TEST_F(RewardsTest, WinningTheBestRewardResetsTheCount) {
    const auto chest = Chest(0, 90, 5);
    for (int i = 0; i < 3; ++i)
        chest->IncreaseChance();
    // The count stops where the chance is full: 90 + 2 * 5 = 100, so the third increase adds
    // nothing.
    EXPECT_EQ(chest->OpenTriesCount(), 2);
    EXPECT_EQ(chest->BestReward().Chance, 100);

    chest->Collect();
    EXPECT_TRUE(_cup->isOwned);
    EXPECT_EQ(chest->OpenTriesCount(), 0);
}

TEST_F(RewardsTest, DisabledBestRewardIsShownButNeverDrawn) {
    const auto chest = Chest(0, 100, 0, R"("disableBestReward": true,)");
    EXPECT_EQ(chest->BestReward().Reward, _cup);
    // The coins are paid although their chance is 0, and the try is counted because the best
    // reward was not won.
    chest->Collect();
    EXPECT_EQ(Money().Balance(), 1);
    EXPECT_EQ(chest->OpenTriesCount(), 1);
}

TEST_F(RewardsTest, EmptySlotsAreSkippedAndNeverCountAsTheBestReward) {
    const auto chest = MakeAsset<ChestReward>(
        "Empty", R"({"class": "ChestReward", "rewardsChanceInfos": [{"rewards": {"class": "GroupRewardSO"}}]})");
    chest->UnCollect();
    // The group has no members, so the only slot holds no reward. Collecting must pass over it and
    // still count a try without a win.
    chest->Collect();
    EXPECT_EQ(chest->OpenTriesCount(), 1);
}

TEST_F(RewardsTest, RanksTheCollectableRewardsByWeight) {
    const auto coin = Load<RewardSO>("Economy/Coin"), brick = Load<RewardSO>("Economy/Brick");
    const std::vector<Ref<RewardSO>> rewards{coin, _cup, brick, _medal};
    _cup->Collect();
    // The owned cup drops out, so asking for 9 returns the three that are left. Coin and brick
    // keep their input order here and in the worst ranking below.
    EXPECT_TRUE(ResourceUtils::BestReward(rewards, 9) == (std::vector<Ref<RewardSO>>{_medal, coin, brick}));
    EXPECT_TRUE(ResourceUtils::WorstReward(rewards, 2) == (std::vector{coin, brick}));
}

} // namespace
} // namespace framework
