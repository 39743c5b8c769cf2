/*
 * Covers the chest room from its manager down to a single chest, and the chest popup that opens
 * for a video. In the room, keys or videos provide batches of three chests, each batch draws from
 * its own pool, and the manager only announces the reward it drew. Granting is the job of the
 * chest element, which credits at once, after an implementation's callback, or after an animation
 * delay. The fixtures register small reward assets, and the tests follow the balance, the log of
 * events and the state of the scene objects.
 */
#include "framework/economy/chests/chest_popup.h"
#include "framework/economy/chests/chest_room_screen.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "skins_test.h"

namespace framework {
namespace {

// Base rewards are coins and the best reward is gems, so a reward type of "Premium" is enough to
// recognise the best one in a pool or among the opened chests.
class ChestRoomTest : public AdsEconomyTest {
protected:
    ChestRoomTest() {
        AddContent("Test/Coins.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 10})");
        AddContent("Test/Gems.asset", R"({"class": "PremiumCurrencyRewardSO", "amountToAdd": 5})");
        AddContent("Test/Room.asset", R"({"class": "ChestRoomSettings", "baseRewards": ["Test/Coins"],
            "infinityCollectionBestRewards": ["Test/Gems"]})");
        AddConfig("Test/Room");
    }

    static ChestRoomManager& Room() { return *ChestRoomManager::Instance(); }
    static KeysCurrencyHandler& Keys() { return *KeysCurrencyHandler::Instance(); }
    void Note(Event<>& event, std::string entry) {
        // The entry is captured by copy because the handler runs long after this call has
        // returned.
        event.Add([this, entry] { _log.push_back(entry); });
    }
};

TEST_F(ChestRoomTest, FiveKeysOpenThreeChestsAndTwoVideosAddThreeEachWithTheBestInTheLastBatch) {
    // Five is more than one batch needs, which shows that opening the room takes the whole balance
    // and still gives three chests.
    Keys().SetResource(5);
    const double coins = Money().Balance();
    EXPECT_TRUE(Room().CanShowScreen());
    std::vector<std::string> opened;
    Room().OnOpenSlotEvent.Add([&](Ref<RewardSO> reward) { opened.push_back(reward->RewardType()); });
    Note(Room().OnBaseSlotsIsOver, "base over");
    Note(Room().OnAdditionalSlotsIsOver, "all over");
    Note(Room().OnAddSlotsEvent, "added");
    Room().OpenChestRoom();
    EXPECT_EQ(Keys().Balance(), 0) << "every key is spent";
    EXPECT_EQ(Room().BestReward()->RewardType(), "Premium");
    ASSERT_EQ(Room().CurrentChestData().Pools().size(), 3);
    // The best reward is expected in the third pool, index 2, with the settings' default range.
    EXPECT_EQ(Room().CurrentChestData().Pools()[2].front()->RewardType(), "Premium");

    std::vector<int> keysLeft;
    // Three batches of three chests: the keys pay for the first and a watched video for each of
    // the other two.
    for (int batch = 0; batch < 3; ++batch) {
        for (int chest = 0; chest < 3; ++chest) {
            Room().TryOpenSlot();
            keysLeft.push_back(Room().CurrentChestData().CanOpenSlotsCount);
        }
        // A fourth attempt in each batch must open nothing, so the count stays at 3, 6 and then 9.
        Room().TryOpenSlot();
        EXPECT_EQ(opened.size(), 3 * (batch + 1)) << "no chest opens without a key";
        Ads().hasVideo = true;
        Room().TryAddSlots();
        // The third request shows no video, so there is none to close after the last batch.
        if (batch < 2)
            CloseVideo(true);
    }
    EXPECT_THAT(keysLeft, ElementsAre(2, 1, 0, 2, 1, 0, 2, 1, 0));
    EXPECT_THAT(TakeLog(), ElementsAre("base over", "added", "base over", "added", "all over"));
    EXPECT_FALSE(Ads().IsShowingAd()) << "no video is offered once every batch is used";
    EXPECT_EQ(std::ranges::count(opened, "Premium"), 1);
    // Skipping the first six openings leaves the third batch. One best reward overall and one in
    // this remainder together prove that it came last.
    EXPECT_EQ(std::ranges::count(opened | std::views::drop(6), "Premium"), 1);
    EXPECT_EQ(Money().Balance(), coins) << "the room grants nothing itself; its chests do";
}

TEST_F(ChestRoomTest, AnEarlierPoolMayHoldTheBestAndTooFewKeysStillOpenTheRoom) {
    // Changing the loaded asset affects the manager, which uses the same settings. With a minimum
    // of 1 the best reward may be in pool 1 or pool 2.
    Load<ChestRoomSettings>("Test/Room")->BestRewardAttemptIndexMin = 1;
    int inFirstBatch = 0;
    for (int visit = 0; visit < 40; ++visit) {
        Room().OpenChestRoom();
        const auto& pools = Room().CurrentChestData().Pools();
        const bool isInOne = pools[1].front()->RewardType() == "Premium";
        EXPECT_NE(isInOne, pools[2].front()->RewardType() == "Premium") << "exactly one pool holds it";
        inFirstBatch += isInOne;
    }
    // The pool is random, so the bounds are wide: 6 to 34 hits in 40 visits pass. They only rule
    // out a choice that nearly always falls on one pool.
    EXPECT_GT(inFirstBatch, 5);
    EXPECT_LT(inFirstBatch, 35);

    // One key is too few for CanShowScreen, but OpenChestRoom does not enforce that check and
    // still hands out a full batch of three.
    Keys().SetResource(1);
    EXPECT_FALSE(Room().CanShowScreen());
    Room().OpenChestRoom();
    EXPECT_EQ(Room().CurrentChestData().CanOpenSlotsCount, 3);
}

TEST_F(ChestRoomTest, AVideoIsOfferedOnlyOnceTheBatchIsUsedAndADryPoolStillGives) {
    Keys().SetResource(3);
    Room().OpenChestRoom();
    Ads().hasVideo = true;
    Room().TryAddSlots();
    // Gives a video time to appear, so that its absence means the request was refused.
    Run(1);
    EXPECT_FALSE(Ads().IsShowingAd()) << "three chests are still to open";

    Ref<RewardSO> drawn;
    // AddRewardToPlayer draws from the current pool without using up a chest. Three draws empty
    // pool 0 while three chests can still be opened, the state that the fallback below needs.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Room().AddRewardToPlayer(drawn));
    EXPECT_TRUE(Room().CurrentChestData().Pools()[0].empty());
    EXPECT_EQ(Room().CurrentChestData().CanOpenSlotsCount, 3) << "drawing uses no chest";
    std::vector<Ref<RewardSO>> opened;
    Room().OnOpenSlotEvent.Add([&](Ref<RewardSO> reward) { opened.push_back(reward); });
    Room().TryOpenSlot();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], Load<RewardSO>("Test/Coins")) << "a dry pool gives a base reward";
}

TEST_F(ChestRoomTest, SettingsWithoutRewardsOrWithAnUnreachableBestAreRefused) {
    // In order: no base rewards, no endless best rewards to fall back on, and a first index of 3
    // when the pools only go from 0 to 2.
    const char* cases[] = {
        R"("baseRewards": [], "infinityCollectionBestRewards": ["Test/Gems"])",
        R"("baseRewards": ["Test/Coins"])",
        R"("baseRewards": ["Test/Coins"], "infinityCollectionBestRewards": ["Test/Gems"], "bestRewardAttemptIndexMin": 3)",
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const std::string name = fmt::format("Test/BadRoom{}", i);
        // Doubled braces come out of fmt as single ones, so only the lone pair is replaced by the
        // case's text.
        AddContent(name + ".asset", fmt::format(R"({{"class": "ChestRoomSettings", {}}})", cases[i]));
        EXPECT_THROW(Load<ChestRoomSettings>(name), ContentError) << cases[i];
    }
}

} // namespace
} // namespace framework

namespace framework {
namespace {

/// Holds a chest's coins until the test lets them go, as a flight to the counter would.
class HeldCurrencyImplementation : public ChestRoomElementImplementationBase {
public:
    // Ends nothing by itself: the chest's callback is kept, and the coins stay ungranted until a
    // test calls it.
    void CollectCurrencyReward(const Ref<RewardSO>&, Action callback) override { held = std::move(callback); }

    Action held;

    BOOST_DESCRIBE_CLASS(HeldCurrencyImplementation, (ChestRoomElementImplementationBase), (), (), ())
};

/// One chest of the example's room, which grants what it reveals.
class ChestRoomElementTest : public SkinsTest {
protected:
    ChestRoomElementTest() {
        // The type has to be registered before a scene text can name it as a component, as the
        // test with an implementation does.
        OnEveryStart([] { Service<TypeRegistry>().Add<HeldCurrencyImplementation>(); });
        // 1500 is an amount that a shortened label would write as 1.5K, so the label can prove
        // that it shows the plain number.
        AddContent("Test/Coins.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 1500})");
        AddContent("Test/Room.asset", R"({"class": "ChestRoomSettings", "baseRewards": ["Test/Coins"],
            "infinityCollectionBestRewards": ["Test/Coins"]})");
        AddConfig("Test/Room");
    }
};

TEST_F(ChestRoomElementTest, ASkinWonIsTheRoomsAndWornWhenSetAndCoinsShowTheirPlainAmount) {
    Step();
    Handler();
    const Ref<SceneObject> object = SpawnOnCanvas(R"({"extends": "Examples/Chests/RoomChest"})");
    const Ref<ChestRoomElementBase> chest = object->GetComponent<ChestRoomElementBase>();
    const struct {
        std::string skin;
        bool shouldUse;
        // The id expected to be worn afterwards. Winning Cap without the setting leaves the scarf
        // on, while winning Kite with it switches to the kite.
        std::string used;
    } cases[] = {{"Cap", false, "scarf"}, {"Kite", true, "kite"}};
    for (const auto& [skin, shouldUse, used] : cases) {
        ChestRoomManager::Instance()->Settings()->ShouldUseNewSkin = shouldUse;
        // Emptied for each skin, so that the unlock checked below was caused by this reward and
        // not by the previous one.
        Events().clear();
        // The same chest is used again for each reward, so it is closed before it reveals the next
        // one.
        chest->SetClosed();
        chest->SetRewarded(SkinNamed(skin));
        EXPECT_TRUE(Handler().HasResource(SkinNamed(skin)->Id())) << skin;
        ASSERT_FALSE(Unlocks().empty()) << skin;
        EXPECT_THAT(Unlocks().back(), testing::EndsWith("unlock_type='chest_room'")) << skin;
        EXPECT_EQ(Data().UsedSkin, used) << skin;
    }
    ChestRoomManager::Instance()->Settings()->ShouldUseNewSkin = true;

    const double before = Money().Balance();
    chest->SetClosed();
    chest->SetRewarded(Load<RewardSO>("Test/Coins"));
    // This chest has no implementation and no animator, so the coins are credited within
    // SetRewarded itself.
    EXPECT_EQ(Money().Balance(), before + 1500);
    EXPECT_EQ(TextOf(object->Find("Amount")), "1500") << "the amount as it is, not shortened";
    EXPECT_FALSE(object->GetComponent<Button>()->Interactable()) << "an opened chest takes no more taps";
}

TEST_F(ChestRoomElementTest, WithAnImplementationCoinsWaitForItsCallbackAndASkinDoesNot) {
    Step();
    Handler();
    const Ref<SceneObject> object = SpawnOnCanvas(R"({"extends": "Examples/Chests/RoomChest",
        "HeldCurrencyImplementation": {}, "ChestRoomElementBase": {"implementation": "@"}})");
    const Ref<ChestRoomElementBase> chest = object->GetComponent<ChestRoomElementBase>();
    HeldCurrencyImplementation& implementation = *object->GetComponent<HeldCurrencyImplementation>();
    const double before = Money().Balance();
    chest->SetRewarded(Load<RewardSO>("Test/Coins"));
    EXPECT_EQ(TextOf(object->Find("Amount")), "1500") << "shown at once";
    EXPECT_EQ(Money().Balance(), before) << "granted only when the implementation is done";
    ASSERT_TRUE(implementation.held);
    // Takes the callback out before calling it. The field is then empty, and the later check that
    // nothing is held shows that the skin never went through the implementation.
    std::exchange(implementation.held, {})();
    EXPECT_EQ(Money().Balance(), before + 1500);

    chest->SetClosed();
    chest->SetRewarded(SkinNamed("Cap"));
    EXPECT_FALSE(implementation.held);
    EXPECT_TRUE(Handler().HasResource(SkinNamed("Cap")->Id())) << "what is no currency is granted at once";
}

// The wait before a chest appears is its index times showDelay: 2 * 0.5 = 1 second. The test looks
// at 0.9 and at 1.1 seconds, just before and just after. The grant waits for delayToHideAnimator,
// 0.3 seconds, and is checked in the same way on both sides.
TEST_F(ChestRoomElementTest, AChestWithAnAnimatorAppearsInItsTurnAndGrantsOnceItsLidHasLifted) {
    Step();
    const Ref<SceneObject> object = SpawnOnCanvas(R"({"extends": "Examples/Chests/RoomChest",
        "ChestRoomElementBase": {"class": "ChestRoomElement3d", "animator": "@", "showDelay": 0.5,
            "delayToHideAnimator": 0.3},
        "Animator": {"graph": {"class": "AnimatorGraph", "layers": {"Base": {"states": {
            "Hidden": {}, "Shown": {"when": "Show"}, "Opened": {"when": "Open"}}}}}}})");
    const Ref<ChestRoomElementBase> chest = object->GetComponent<ChestRoomElementBase>();
    const Ref<Animator> animator = object->GetComponent<Animator>();
    auto state = [&] { return animator->CurrentState().name; };
    chest->SetIndex(2);
    chest->SetClosed();
    Run(0.9f);
    EXPECT_EQ(state(), "Hidden") << "the third chest waits twice the delay";
    Run(0.2f);
    EXPECT_EQ(state(), "Shown");

    const double before = Money().Balance();
    chest->SetRewarded(Load<RewardSO>("Test/Coins"));
    // One frame lets the animator act on the trigger before its state is read.
    Step();
    EXPECT_EQ(state(), "Opened");
    Run(0.2f);
    EXPECT_EQ(Money().Balance(), before) << "the lid is still lifting";
    Run(0.2f);
    EXPECT_EQ(Money().Balance(), before + 1500);
}

/// The example's chest popup, with a video to open a chest.
class ChestPopupVideoTest : public AdsEconomyTest {
protected:
    ChestPopupVideoTest() { OverrideScreens(R"("Examples/Chests/ChestPopupCommon")"); }
};

TEST_F(ChestPopupVideoTest, AChestOpensForAWatchedVideoOnlyAndStaysClosedOtherwise) {
    Step();
    auto info = std::make_shared<ChestPopupShowInfo>();
    info->ChestRewards = {Load<ChestReward>("Examples/Chests/WoodChest")};
    const Ref<ChestPopupCommon> popup = Screens().ShowPopup<ChestPopupCommon>(info);
    Run(0.5f);
    Ads().hasVideo = true;
    // The abandoned video comes first, which also shows that the button still works after a failed
    // attempt.
    for (const bool isWatched : {false, true}) {
        TapOn(popup, "Frame/Body/Choices/OpenForAd");
        CloseVideo(isWatched);
        EXPECT_EQ(popup->GetChestPopupState(), isWatched ? ChestPopupState::Opening : ChestPopupState::Closed);
    }
    EXPECT_TRUE(RunUntil([&] { return popup->GetChestPopupState() == ChestPopupState::Finish; }, 10))
        << "the lid opens and the rewards are collected";
}

TEST_F(ChestRoomElementTest, ABestRewardComesFromTheFallbackOnceEveryPreferredOneIsOwned) {
    Step();
    const Ref<ChestRoomSettings> settings = MakeAsset<ChestRoomSettings>("SkinRoom", R"({"class": "ChestRoomSettings",
        "baseRewards": ["Test/Coins"], "firstPriorityBestRewards": ["Test/Skins/Cap", "Test/Skins/Kite"],
        "infinityCollectionBestRewards": ["Test/Coins"]})");
    // Ownership adds up from case to case: nothing, then Cap, then Cap and Kite. Only when both
    // preferred skins are owned may the coins be drawn.
    const struct {
        std::string owned;
        std::vector<std::string> best;
    } cases[] = {{"", {"Test/Skins/Cap", "Test/Skins/Kite"}}, {"Cap", {"Test/Skins/Kite"}}, {"Kite", {"Test/Coins"}}};
    for (const auto& [owned, best] : cases) {
        if (!owned.empty())
            SkinNamed(owned)->Collect();
        std::set<const RewardSO*> expected, drawn;
        for (const std::string& name : best)
            expected.insert(&*Load<RewardSO>(name));
        // Comparing sets checks both directions: nothing unexpected is drawn, and each candidate
        // turns up at least once. With two equally likely skins, 30 draws miss one of them about
        // twice in a billion runs.
        for (int i = 0; i < 30; ++i)
            drawn.insert(&*settings->GetBestReward());
        EXPECT_EQ(drawn, expected) << owned;
    }
}

} // namespace
} // namespace framework
