/*
 * Plays the example chest popup and chest room through taps on their buttons, then checks states,
 * balances and try counts. The tests come in through the hub's buttons, or hand a row of chests
 * straight to the popup with a callback that only counts its runs. Popup states move on with time,
 * so taps alternate with Run, and a tap made too early is expected to do nothing. PlainChestsTest
 * swaps in chests with fixed outcomes, which makes exact counts possible where the example chests
 * allow only a range.
 */
#include "examples/chests/chest_example_screen.h"
#include "framework/economy/chests/chest_room_screen.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/skins/example_skin.h"
#include "framework/ui/screens/screens_manager.h"
#include "support/game_test.h"

namespace examples {
namespace {

// Boots the examples before each test and holds the shared steps: tapping by path, opening from
// the hub and showing a row of chests. The popup and screens are looked up afresh through the
// manager on each call, so no test has to keep them.
class ChestsExampleTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(BootExamples());
        Run(1.5f);
    }

    static ScreensManager& Screens() { return *ScreensManager::Instance(); }
    static Ref<ChestPopupCommon> Popup() { return Screens().GetScreen<ChestPopupCommon>(); }
    // Taps the object at a path below the visual, then steps twice so that the tap has taken
    // effect on return. A missing path fails the test, but the assertion leaves only this helper,
    // and the caller goes on.
    void TapAt(const Ref<CanvasVisualBase>& visual, std::string_view path) {
        const Ref<SceneObject> object = visual->GetSceneObject().Find(path);
        ASSERT_TRUE(object) << path;
        TapOn(*object);
        Step(2);
    }
    void OpenFromHub(std::string_view button) {
        // The button is searched on the current screen, so the hub has to be in front when this is
        // called.
        TapAt(Screens().GetCurrentScreen<CanvasVisualBase>(), button);
        Run(0.5f);
    }
    /// Shows the chest popup on `chests`, counting the runs of its callback.
    void ShowChests(std::vector<Ref<ChestReward>> chests) {
        auto info = std::make_shared<ChestPopupShowInfo>();
        info->ChestRewards = std::move(chests);
        // The callback only counts and leaves the popup open, so a test that uses it has to hide
        // the popup itself.
        info->Callback = [this] { ++_callbacks; };
        Screens().ShowPopup<ChestPopupCommon>(info);
    }
    static ChestPopupState State() { return Popup()->GetChestPopupState(); }
    /// The keys of the room's row that are shown gold.
    static int GoldKeys(const Ref<ExampleChestRoomScreen>& room) {
        // Compares sprites by identity, so it relies on Load giving back the same sprite that the
        // row's images hold.
        const Ref<Sprite> gold = Load<Sprite>("Examples/Chests/Art/key");
        return static_cast<int>(
            std::ranges::count_if(room->GetSceneObject().Find("Safe/Body/Keys")->GetComponentsInChildren<Image>(),
                                  [&](const Ref<Image>& key) { return key->GetSprite() == gold; }));
    }

    /// Opens every chest of a chest room entered with 5 keys: three, and three more after each of two videos.
    void OpenTheWholeRoom(const Ref<ExampleChestRoomScreen>& room) {
        // The chest number runs on through the batches: batch 2, chest 1 is Chest7. Slots are
        // added after the last batch too, when no chest is left to use them.
        for (int batch = 0; batch < 3; ++batch) {
            for (int chest = 0; chest < 3; ++chest)
                TapAt(room, fmt::format("Safe/Body/Chests/Chest{}", batch * 3 + chest));
            Run(2);
            ChestRoomManager::Instance()->AddSlots(); // what a watched video does
            Step();
        }
    }

    int _callbacks = 0;
};

TEST_F(ChestsExampleTest, ARowOfTheSameChestTwiceOpensAtMostTwoChestsAndFinishes) {
    OpenFromHub("Safe/Grid/Chests");
    const Ref<ChestExampleScreen> screen = Screens().GetCurrentScreen<ChestExampleScreen>();
    ASSERT_TRUE(screen);
    TapAt(screen, "Safe/Body/Panel/Open");
    ASSERT_TRUE(Popup()->IsActive());
    // This tap comes before the popup has had time to bring in its chest, and it must leave the
    // state at Closed.
    TapAt(Popup(), "Frame/Body/Choices/Open");
    EXPECT_EQ(State(), ChestPopupState::Closed) << "no chest to open before it is there";
    Run(0.5f);
    SaveScreenshot("chest_popup");
    int opened = 0;
    // One pass opens a waiting chest and waits for what follows. Two chests need two passes; the
    // limit of six makes a popup that never finishes fail the test instead of hanging it.
    for (int attempt = 0; attempt < 6 && Popup()->IsActive(); ++attempt) {
        if (State() == ChestPopupState::Closed || State() == ChestPopupState::ClosedRepeat) {
            EXPECT_TRUE(Popup()->GetSceneObject().Find("Frame/Body/Choices")->IsActiveSelf());
            TapAt(Popup(), "Frame/Body/Choices/Open");
            EXPECT_EQ(State(), ChestPopupState::Opening);
            EXPECT_FALSE(Popup()->GetSceneObject().Find("Frame/Body/Choices")->IsActiveSelf())
                << "the choices are shown only while a chest waits";
            EXPECT_TRUE(Popup()->GetSceneObject().Find("Frame/Body/Opening")->IsActiveSelf());
            ++opened;
        }
        // After a chest opens, there are three ways on: the popup is already gone, the next chest
        // waits, or the row has finished.
        ASSERT_TRUE(RunUntil(
            [] {
                return !Popup()->IsActive() || State() == ChestPopupState::ClosedRepeat ||
                       State() == ChestPopupState::Finish;
            },
            10));
        if (opened == 1 && State() == ChestPopupState::ClosedRepeat)
            SaveScreenshot("chest_popup_next");
        if (State() == ChestPopupState::Finish)
            ASSERT_TRUE(RunUntil([] { return !Popup()->IsActive(); }, 3)) << "the callback closes the popup";
    }
    EXPECT_FALSE(Popup()->IsActive());
    // Either count is right, since a best reward won in the first chest ends the row before the
    // second is offered.
    EXPECT_GE(opened, 1);
    EXPECT_LE(opened, 2) << "a chest listed twice is opened twice, not until its best is won";
}

TEST_F(ChestsExampleTest, SkipRaisesTheChancesOnceAndCallsBackOnce) {
    const auto chest = Load<ChestReward>("Examples/Chests/WoodChest");
    // The count is compared with its value before the skip, so the test doesn't depend on where
    // the chest's tries stand.
    const int tries = chest->OpenTriesCount();
    ShowChests({chest, chest});
    Run(0.5f);
    TapAt(Popup(), "Frame/Body/Choices/Skip");
    // Neither this second skip nor the tap on Open may count: with two places in the row, a skip
    // that worked twice would add 4 tries instead of 2.
    TapAt(Popup(), "Frame/Body/Choices/Skip");
    TapAt(Popup(), "Frame/Body/Choices/Open");
    EXPECT_EQ(chest->OpenTriesCount(), tries + 2) << "once for each place of the chest in the row";
    Run(1);
    EXPECT_EQ(_callbacks, 1);
    EXPECT_NE(State(), ChestPopupState::Opening);
    // The callback has already run by now, so hiding the popup must not run it again.
    Screens().HidePopup(Popup());
    Run(0.5f);
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(ChestsExampleTest, AChestWithoutAModelOrViewsOrWithAnEmptySlotStillFinishes) {
    AddContent("Test/Plain.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 7})");
    AddContent("Test/Nothing.asset", R"({"class": "GroupRewardSO", "groupId": "test_nothing"})");
    AddContent("Test/Coins.asset", R"({"class": "GroupRewardSO", "groupId": "test_coins", "rewards": ["Test/Plain"]})");
    // Bare gives exactly two rewards, and its chances of 100 and 0 settle on the coins each time,
    // so it pays 2 * 7 = 14. Its other group has no rewards listed.
    AddContent("Test/Bare.asset", R"({"class": "ChestReward", "chestId": "test_bare", "rewardsCount": [2, 2],
        "rewardsChanceInfos": [{"chance": 100, "rewards": "Test/Coins"}, {"chance": 0, "rewards": "Test/Nothing"}]})");
    // The only group to draw from has no rewards, so this chest pays nothing and must still reach
    // Finish.
    AddContent("Test/Empty.asset", R"({"class": "ChestReward", "chestId": "test_empty",
        "rewardsChanceInfos": [{"chance": 100, "rewards": "Test/Nothing"}]})");
    const double coins = MainMoneyHandler::Instance()->Balance();
    for (const char* name : {"Test/Bare", "Test/Empty"}) {
        _callbacks = 0;
        ShowChests({Load<ChestReward>(name)});
        Run(0.5f);
        EXPECT_EQ(State(), ChestPopupState::Closed) << name;
        TapAt(Popup(), "Frame/Body/Choices/Open");
        // Checked right after the tap's two steps, with no Run between, so the chest has to open
        // and finish without waiting for an animation.
        EXPECT_EQ(State(), ChestPopupState::Finish) << name << ": no model, so no lid to wait for";
        EXPECT_FALSE(Popup()->CurrentChest());
        Run(1);
        EXPECT_EQ(_callbacks, 1) << name;
        Screens().HidePopup(Popup());
        Run(0.5f);
    }
    // All 14 coins come from Bare, as Empty adds none.
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), coins + 14) << "a reward without a view is granted at once";
}

TEST(ChestPopupRewardsAnimatorDefaultTest, ViewsAreSpreadEvenlyAndCentredAcrossTheLine) {
    // The line is cut into count equal slots and each view sits in the middle of its own: 300 for
    // 3 gives slots of 100 with middles at -100, 0 and 100, and 200 for 2 gives -50 and 50.
    const struct {
        float width;
        int count;
        std::vector<float> positions;
    } cases[] = {{300, 3, {-100, 0, 100}}, {300, 1, {0}}, {200, 2, {-50, 50}}};
    for (const auto& [width, count, positions] : cases)
        for (int i = 0; i < count; ++i)
            EXPECT_FLOAT_EQ(ChestPopupRewardsAnimatorDefault::LinePosition(width, count, i), positions[i])
                << width << " / " << count << " #" << i;
}

/// Chests without a model, whose rewards have no view either, so that each opens and pays at once.
class PlainChestsTest : public ChestsExampleTest {
protected:
    // The constructor runs before SetUp, so these assets are in place when the examples boot.
    PlainChestsTest() {
        AddContent("Test/Plain.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 7})");
        AddContent("Test/Gems.asset", R"({"class": "PremiumCurrencyRewardSO", "amountToAdd": 3})");
        AddContent("Test/Common.asset", R"({"class": "GroupRewardSO", "groupId": "test_common",
            "rewards": ["Test/Plain"]})");
        AddContent("Test/Best.asset",
                   R"({"class": "GroupRewardSO", "groupId": "test_best", "rewards": ["Test/Gems"]})");
        // Chances of 0 and 100 take the luck out: Lucky draws the best group each time and Unlucky
        // never does.
        AddChest("Lucky", 0, 100);
        AddChest("Unlucky", 100, 0);
    }
    // Writes a chest asset with one reward per opening and two groups to draw from. The doubled
    // braces are how fmt writes a single brace.
    void AddChest(const std::string& name, int commonChance, int bestChance) {
        AddContent("Test/" + name + ".asset",
                   fmt::format(R"({{"class": "ChestReward", "chestId": "test_{}", "rewardsCount": [1, 1],
            "rewardsChanceInfos": [{{"chance": {}, "rewards": "Test/Common"}},
                                   {{"chance": {}, "rewards": "Test/Best"}}]}})",
                               name, commonChance, bestChance));
    }
    /// Opens the chests shown until the popup finishes, and says how many were opened.
    int OpenAll() {
        int opened = 0;
        // Stops at Finish, or after five passes, in which case the caller's check of the state
        // fails. Each pass waits first, because a chest that has only just appeared doesn't take
        // the tap yet.
        for (int attempt = 0; attempt < 5 && State() != ChestPopupState::Finish; ++attempt) {
            Run(1.2f);
            if (State() == ChestPopupState::Closed || State() == ChestPopupState::ClosedRepeat) {
                TapAt(Popup(), "Frame/Body/Choices/Open");
                ++opened;
            }
        }
        return opened;
    }
};

TEST_F(PlainChestsTest, AWonBestRewardEndsTheRowAndAChestListedTwiceIsOfferedTwice) {
    const auto lucky = Load<ChestReward>("Test/Lucky");
    const auto unlucky = Load<ChestReward>("Test/Unlucky");
    // The tries each chest should end with tell a win from a miss: a win clears them for the
    // chests in the row, and a miss adds one for each opening. Unlucky opened twice goes from 0 to
    // 2, while Lucky, not in that row, keeps its 4.
    const struct {
        std::vector<Ref<ChestReward>> row;
        int unluckyBefore;
        int opened;
        int luckyTries;
        int unluckyTries;
    } cases[] = {
        // The best is won in the first chest: the row ends, and every chest of it counts as won.
        {{lucky, unlucky}, 2, 1, 0, 0},
        // Never the best: the same chest is offered once for each place it has in the row, and no more.
        {{unlucky, unlucky}, 0, 2, 4, 2},
    };
    for (const auto& [row, unluckyBefore, opened, luckyTries, unluckyTries] : cases) {
        // Both cases share the same two chest objects, so the tries left by the first have to be
        // overwritten before the second.
        lucky->SetOpenTriesCount(4);
        unlucky->SetOpenTriesCount(unluckyBefore);
        _callbacks = 0;
        ShowChests(row);
        EXPECT_EQ(OpenAll(), opened);
        EXPECT_EQ(State(), ChestPopupState::Finish);
        EXPECT_EQ(lucky->OpenTriesCount(), luckyTries);
        EXPECT_EQ(unlucky->OpenTriesCount(), unluckyTries);
        Run(1);
        EXPECT_EQ(_callbacks, 1);
        Screens().HidePopup(Popup());
        Run(0.5f);
    }
}

TEST_F(PlainChestsTest, AnEmptyRowFinishesAndAHideDuringTheFinishDelayCallsBackAtOnce) {
    ShowChests({});
    // Finish has to be there as soon as ShowChests returns, as nothing runs in between.
    EXPECT_EQ(State(), ChestPopupState::Finish) << "nothing to open";
    Run(1);
    EXPECT_EQ(_callbacks, 1);
    Screens().HidePopup(Popup());
    Run(0.5f);

    _callbacks = 0;
    ShowChests({Load<ChestReward>("Test/Unlucky")});
    EXPECT_EQ(OpenAll(), 1);
    EXPECT_EQ(State(), ChestPopupState::Finish);
    // OpenAll returns as soon as it sees Finish, so the close delay is still running here.
    EXPECT_EQ(_callbacks, 0) << "the callback waits for the close delay";
    Screens().HidePopup(Popup());
    EXPECT_EQ(_callbacks, 1) << "hiding does not lose it";
    // Runs past the moment when the delay would have ended, to show that the callback isn't made a
    // second time.
    Run(1);
    EXPECT_EQ(_callbacks, 1);
}

TEST_F(ChestsExampleTest, FiveKeysOpenThreeChestsAndEachBatchAddsThree) {
    // Five keys are more than a batch can use: entering spends all five, yet only three chests can
    // be opened.
    KeysCurrencyHandler::Instance()->SetResource(5);
    OpenFromHub("Safe/Grid/ChestRoom");
    const Ref<ExampleChestRoomScreen> room = Screens().GetScreen<ExampleChestRoomScreen>();
    ASSERT_TRUE(room->IsActive());
    EXPECT_EQ(KeysCurrencyHandler::Instance()->Balance(), 0) << "every key is spent";
    SaveScreenshot("chest_room");
    // Kept as a reference, so that each read below sees the count after the latest tap.
    const ChestRoomChestData& visit = ChestRoomManager::Instance()->CurrentChestData();
    std::vector<int> keys;
    // Starts with the count before the first tap, which is why this list ends with ten entries and
    // keys with nine.
    std::vector<int> goldKeys{GoldKeys(room)};
    for (int batch = 0; batch < 3; ++batch) {
        for (int chest = 0; chest < 3; ++chest) {
            TapAt(room, fmt::format("Safe/Body/Chests/Chest{}", batch * 3 + chest));
            keys.push_back(visit.CanOpenSlotsCount);
            goldKeys.push_back(GoldKeys(room));
        }
        // Chest0 is already open and no slot is left, so the count must stay at 0 and not drop
        // below it.
        TapAt(room, "Safe/Body/Chests/Chest0");
        EXPECT_EQ(visit.CanOpenSlotsCount, 0) << "no key is left to open another";
        const Ref<CanvasGroup> noThanks =
            room->GetSceneObject().Find("Safe/Body/NoThanks")->GetComponent<CanvasGroup>();
        if (batch < 2)
            EXPECT_FLOAT_EQ(noThanks->Alpha(), 0) << "the way out waits a moment";
        Run(2);
        if (batch == 0)
            SaveScreenshot("chest_room_out_of_keys");
        // More is offered after the first two batches only, because the third opens the last of
        // the nine chests.
        EXPECT_EQ(room->GetSceneObject().Find("Safe/Body/More")->IsActiveSelf(), batch < 2);
        if (batch < 2)
            EXPECT_FLOAT_EQ(noThanks->Alpha(), 1) << "then fades in";
        ChestRoomManager::Instance()->AddSlots(); // what a watched video does
        Step();
        if (batch < 2) {
            EXPECT_FALSE(room->GetSceneObject().Find("Safe/Body/More")->IsActiveSelf());
            EXPECT_FALSE(noThanks->GetSceneObject().IsActiveSelf()) << "and goes at once when keys come";
        }
    }
    // Each batch counts down from three, and AddSlots fills it up again for the next.
    EXPECT_THAT(keys, testing::ElementsAre(2, 1, 0, 2, 1, 0, 2, 1, 0));
    EXPECT_THAT(goldKeys, testing::ElementsAre(3, 2, 1, 0, 2, 1, 0, 2, 1, 0)) << "the key row counts down";
    EXPECT_TRUE(room->GetSceneObject().Find("Safe/Body/Continue")->IsActiveSelf());
    SaveScreenshot("chest_room_done");
    TapAt(room, "Safe/Body/Continue");
    Run(0.5f);
    EXPECT_FALSE(room->IsActive());
}

TEST_F(ChestsExampleTest, TheChestRoomsCostumeIsWonOnceAndThenTheGemsAreItsBestPrize) {
    ExampleSkinResourceHandler& skins = *ExampleSkinResourceHandler::Instance();
    ASSERT_FALSE(skins.HasResource("crown"));
    const double gems = PremiumMoneyHandler::Instance()->Balance();
    // The order matters: the crown has to be won in the first room for the gems to take its place
    // in the second.
    for (const char* best : {"Examples/Shop/Skins/Crown", "Examples/Chests/Gems50"}) {
        KeysCurrencyHandler::Instance()->SetResource(5);
        OpenFromHub("Safe/Grid/ChestRoom");
        const Ref<ExampleChestRoomScreen> room = Screens().GetScreen<ExampleChestRoomScreen>();
        ASSERT_TRUE(room->IsActive());
        EXPECT_EQ(ChestRoomManager::Instance()->BestReward(), Load<RewardSO>(best)) << "shown on top";
        if (std::string_view(best).ends_with("Crown"))
            SaveScreenshot("chest_room_costume");
        // Opening all nine chests wins the best prize whichever chest holds it.
        OpenTheWholeRoom(room);
        TapAt(room, "Safe/Body/Continue");
        Run(0.5f);
        // The next round starts from the hub, so the room must be closed first.
        ASSERT_FALSE(room->IsActive());
    }
    EXPECT_EQ(std::ranges::count(skins.PurchasedSkins(), "crown"), 1) << "granted once";
    // A lower bound, so gems from other prizes in the two rooms don't break the check.
    EXPECT_GE(PremiumMoneyHandler::Instance()->Balance(), gems + 50) << "the second room's best prize";
}

} // namespace
} // namespace examples
