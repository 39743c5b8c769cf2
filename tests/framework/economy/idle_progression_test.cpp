#include "ads_economy_test.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/state/statistics_data.h"

namespace framework {
namespace {

using enum IdleProgressionType;
using State = IdleProgressionCardState;

class IdleProgressionTest : public AdsEconomyTest {
protected:
    IdleProgressionTest() {
        AddContent("Test/Price.asset", R"({"class": "DefaultSpendMainValueSettings"})");
        AddCard("Income", R"("type": "IngameIncome", "priceCurve": [[0, 200], [10, 2000]],
            "valueCurve": [[0, 1], [10, 11]], "shouldSimplifyPrice": false, "resetLevel": 1)");
        AddCard("Force", R"("type": "Force", "priceCurve": [[0, 0], [3, 30]], "valueCurve": [[0, 2], [3, 5]])");
        AddCard("Passive", R"("type": "PassiveIncome", "priceCurve": [[0, 50], [5, 50]], "isInfinityProgression": true,
            "restrictInfos": [{"withType": "Force", "levelDiff": 2}])");
        AddContent("Test/Progression.asset", R"({"class": "IdleProgressionConfig", "levelCountBetweenFreeCards": 3,
            "priceMultiplier": [[0, 2], [10, 2]],
            "configs": ["Test/Income", "Test/Force", "Test/Passive"]})");
        AddConfig("Test/Progression");
    }

    void AddCard(const std::string& name, std::string fields) {
        AddContent("Test/" + name + ".asset", R"({"class": "IdleProgressionConfigInfoBase", "name": ")" + name +
                                                  R"(", "spendSettings": "Test/Price", )" + fields + "}");
    }
    static IdleProgressionManager& Manager() { return *IdleProgressionManager::Instance(); }
    static IdleProgressionUiModel& Model(IdleProgressionType type) { return *Manager().GetModelInfo(type); }
    static ProgressionSaveInfo& Saved(IdleProgressionType type) {
        Manager().DummyCall();
        return (**IdleProgressionManagerSaveData::ProgressionInfos)[type];
    }
    static void SetLevel(IdleProgressionType type, int realLevel) {
        Saved(type).RealLevel = realLevel;
        Manager().Refresh();
    }
};

TEST_F(IdleProgressionTest, PricesFollowTheCurveTimesTheMultiplierAndEndAtTheLastKey) {
    Step();
    Money().SetResource(1000);
    *IdleProgressionManagerSaveData::PriceMultiplier = 1.5f;
    Manager().Refresh();
    EXPECT_EQ(Model(IngameIncome).Price, 300);
    EXPECT_EQ(Model(IngameIncome).PriceText, "300");
    EXPECT_EQ(Model(IngameIncome).State, State::Unlocked);
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "1");
    EXPECT_EQ(Model(Force).PriceText, "FREE") << "a price of 0";
    EXPECT_EQ(Model(Force).State, State::Unlocked);

    SetLevel(IngameIncome, 10);
    EXPECT_EQ(Model(IngameIncome).State, State::LockedMax);
    EXPECT_EQ(Model(IngameIncome).PriceText, "MAX");
    EXPECT_EQ(Model(IngameIncome).Price, 0);
    SetLevel(PassiveIncome, 5);
    EXPECT_NE(Model(PassiveIncome).State, State::LockedMax) << "an endless card never tops out";

    Money().SetResource(10);
    EXPECT_EQ(Model(PassiveIncome).State, State::Locked) << "a change of balance refreshes at once";
}

TEST_F(IdleProgressionTest, ARestrictionLocksACardThatIsTooFarAheadWithoutAVideo) {
    Step();
    Money().SetResource(1000);
    Ads().hasVideo = true;
    SetLevel(PassiveIncome, 1);
    EXPECT_EQ(Model(PassiveIncome).State, State::Unlocked);
    SetLevel(PassiveIncome, 2);
    EXPECT_EQ(Model(PassiveIncome).State, State::LockedWithoutAdSpending);
    SetLevel(Force, 1);
    EXPECT_EQ(Model(PassiveIncome).State, State::Unlocked);
}

TEST_F(IdleProgressionTest, AResetKeepsTheRealLevelOnTheLabelAndMakesPricesDearer) {
    Step();
    Money().SetResource(0);
    CommonStatisticsManagerData::CompletedLevelsCount->SetValue(4);
    SetLevel(IngameIncome, 7);
    Manager().ResetLevels();
    EXPECT_EQ(Saved(IngameIncome).Level(), 1);
    EXPECT_EQ(Model(IngameIncome).Level, 1);
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "8");
    EXPECT_EQ(*IdleProgressionManagerSaveData::PriceMultiplier, 2);
    Manager().Config()->ShowRealLevelNumber = false;
    Manager().Refresh();
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "2");
    Manager().Config()->ShowRealLevelNumber = true;

    Manager().ResetLevelToZero(Force);
    EXPECT_EQ(Saved(Force).Level(), 0);
}

TEST_F(IdleProgressionTest, ABurstOfRequestsInAFrameCostsOneRefreshNowAndOneAtItsEnd) {
    Step();
    int refreshes = 0;
    Manager().OnRefreshEvent.Add([&](const IdleProgressionModels&) { ++refreshes; });
    Step(2);
    refreshes = 0;
    Manager().RequestRefresh();
    Manager().RequestRefresh();
    Money().AddResource(5);
    EXPECT_EQ(refreshes, 1);
    Step();
    EXPECT_EQ(refreshes, 2);
    Manager().RequestRefresh();
    EXPECT_EQ(refreshes, 3) << "the next frame refreshes at once again";
    Step();
}

TEST_F(IdleProgressionTest, AFreeLevelWaitsForPaidLevelsOfTheCardUpgradedLast) {
    Step();
    Money().SetResource(0);
    Ads().hasVideo = true;
    Manager().Refresh();
    EXPECT_EQ(Model(IngameIncome).State, State::ADS) << "card 0 counts as upgraded last";
    EXPECT_EQ(Model(IngameIncome).PriceText, "FREE");
    EXPECT_EQ(Model(PassiveIncome).State, State::Locked) << "only the card upgraded last";

    float announced = -1;
    Manager().OnUpgradeEvent.Add([&](IdleProgressionType type, float value) {
        if (type == IngameIncome)
            announced = value;
    });
    Model(IngameIncome).TryBuy();
    CloseVideo(true);
    EXPECT_EQ(Saved(IngameIncome).RealLevel, 1);
    EXPECT_EQ(announced, Manager().GetProgressValue(IngameIncome));

    Run(31);
    Manager().Refresh();
    EXPECT_EQ(Model(IngameIncome).State, State::Locked) << "three paid levels are needed first";
    Money().SetResource(1e6);
    for (int i = 0; i < 3; ++i)
        Model(IngameIncome).TryBuy();
    EXPECT_EQ(Saved(IngameIncome).RealLevel, 4);
    Money().SetResource(0);
    Step();
    EXPECT_EQ(Model(IngameIncome).State, State::ADS);
}

TEST_F(IdleProgressionTest, ACardAddedLaterHasItsOwnSavedLevel) {
    Step();
    Manager().DummyCall();
    AddCard("Health", R"("type": "Health", "priceCurve": [[0, 1], [9, 1]], "valueCurve": [[0, 7], [9, 7]])");
    Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>("Test/Health"), false);
    ASSERT_TRUE((*IdleProgressionManagerSaveData::ProgressionInfos)->contains(Health));
    EXPECT_EQ(Manager().GetProgressValue(Health), 7);
    EXPECT_EQ(Model(Health).Index, 3);

    ExpectError("the card Speed is not in use");
    EXPECT_EQ(Manager().GetProgressValue(Speed), 0);
}

TEST_F(IdleProgressionTest, ARestrictionByACardNotInUseIsRefused) {
    Step();
    AddCard("Stray", R"("type": "Speed", "restrictInfos": [{"withType": "Capacity", "levelDiff": 1}])");
    AddContent("Test/StrayCards.asset", R"({"class": "IdleProgressionConfig", "configs": ["Test/Stray"]})");
    EXPECT_THROW(Load<IdleProgressionConfig>("Test/StrayCards"), ContentError);
}

} // namespace
} // namespace framework
