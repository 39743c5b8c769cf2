/*
 * Exercises upgrade cards that are bought with currency or a video, the panel that shows them, and
 * a level that pays money for taps and on a timer. Cards are JSON assets gathered in one
 * progression config; the manager combines them with saved levels, balances and the presence of a
 * video into one model per card type, which holds state, price and label. Models are recomputed at
 * a refresh, so a test that writes a level or a setting directly refreshes before it reads. In the
 * level, the income card's value multiplies the tap reward.
 */
#include "ads_economy_test.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/economy/idle_progression/idle_progression_manager.h"
#include "framework/economy/idle_progression/idle_progression_views.h"
#include "framework/economy/idle_progression/idler_level_controllers.h"
#include "framework/state/statistics_data.h"

namespace framework {
namespace {

using enum IdleProgressionType;
using State = IdleProgressionCardState;

class IdleProgressionTest : public AdsEconomyTest {
protected:
    // The order of "configs" gives the cards their index: Income 0, Force 1, Passive 2. Tests rely
    // on it, both for the card that counts as upgraded last at the start and for the index of a
    // card added later.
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

    // The fields are pasted in after the shared ones, so they must not begin with a comma. The
    // name only picks the asset's path and the card's name; the type inside the fields is what the
    // manager looks cards up by.
    void AddCard(const std::string& name, std::string fields) {
        AddContent("Test/" + name + ".asset", R"({"class": "IdleProgressionConfigInfoBase", "name": ")" + name +
                                                  R"(", "spendSettings": "Test/Price", )" + fields + "}");
    }
    static IdleProgressionManager& Manager() { return *IdleProgressionManager::Instance(); }
    static IdleProgressionUiModel& Model(IdleProgressionType type) { return *Manager().GetModelInfo(type); }
    // Goes through the manager first, so that it exists before its saved infos are read. The
    // result is a reference into the save, which is what lets SetLevel write through it.
    static ProgressionSaveInfo& Saved(IdleProgressionType type) {
        Manager().DummyCall();
        return (**IdleProgressionManagerSaveData::ProgressionInfos)[type];
    }
    // Sets the level without paying for it. The refresh is needed because the model keeps its old
    // price, state and label until then.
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
    // The curve gives 200 at level 0, and 200 * 1.5 = 300. The label counts from one, so level 0
    // reads "1".
    EXPECT_EQ(Model(IngameIncome).Price, 300);
    EXPECT_EQ(Model(IngameIncome).PriceText, "300");
    EXPECT_EQ(Model(IngameIncome).State, State::Unlocked);
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "1");
    EXPECT_EQ(Model(Force).PriceText, "FREE") << "a price of 0";
    EXPECT_EQ(Model(Force).State, State::Unlocked);

    // Level 10 is the last key of the price curve, so there is no next level to sell and the price
    // drops to 0. That 0 must not read as "FREE", which is what Force shows for a real price of 0.
    SetLevel(IngameIncome, 10);
    EXPECT_EQ(Model(IngameIncome).State, State::LockedMax);
    EXPECT_EQ(Model(IngameIncome).PriceText, "MAX");
    EXPECT_EQ(Model(IngameIncome).Price, 0);
    // Level 5 is likewise the last key of this card's curve; only its isInfinityProgression flag
    // keeps it on sale.
    SetLevel(PassiveIncome, 5);
    EXPECT_NE(Model(PassiveIncome).State, State::LockedMax) << "an endless card never tops out";

    // No refresh is called here: the change of balance alone has to bring the model up to date.
    // The price of 50 * 1.5 = 75 is out of reach with 10.
    Money().SetResource(10);
    EXPECT_EQ(Model(PassiveIncome).State, State::Locked) << "a change of balance refreshes at once";
}

TEST_F(IdleProgressionTest, ARestrictionLocksACardThatIsTooFarAheadWithoutAVideo) {
    Step();
    // Plenty of money and an available video rule out the other reasons for a lock, so the
    // restriction alone decides the state.
    Money().SetResource(1000);
    Ads().hasVideo = true;
    SetLevel(PassiveIncome, 1);
    EXPECT_EQ(Model(PassiveIncome).State, State::Unlocked);
    // Passive may be less than 2 levels ahead of Force. At 1 against 0 it is open, at 2 against 0
    // it is locked, and raising Force to 1 brings the lead back to 1 and opens it again.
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
    // The card's resetLevel is 1, so the level that prices and values go by falls from 7 to 1. The
    // real level stays at 7, which gives the label 7 + 1 = 8.
    EXPECT_EQ(Saved(IngameIncome).Level(), 1);
    EXPECT_EQ(Model(IngameIncome).Level, 1);
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "8");
    // The config's multiplier curve is 2 from 0 to 10, so the 4 completed levels give 2.
    EXPECT_EQ(*IdleProgressionManagerSaveData::PriceMultiplier, 2);
    Manager().Config()->ShowRealLevelNumber = false;
    Manager().Refresh();
    // With real numbers switched off, the label follows the reset level instead: 1 + 1 = 2.
    EXPECT_EQ(Model(IngameIncome).LevelTextValue, "2");
    Manager().Config()->ShowRealLevelNumber = true;

    Manager().ResetLevelToZero(Force);
    EXPECT_EQ(Saved(Force).Level(), 0);
}

TEST_F(IdleProgressionTest, ABurstOfRequestsInAFrameCostsOneRefreshNowAndOneAtItsEnd) {
    Step();
    int refreshes = 0;
    Manager().OnRefreshEvent.Add([&](const IdleProgressionModels&) { ++refreshes; });
    // Lets refreshes that are still pending run out, so that counting starts from a quiet frame.
    Step(2);
    refreshes = 0;
    Manager().RequestRefresh();
    Manager().RequestRefresh();
    // A change of balance counts as a request as well. Of the three requests in this frame, the
    // first is served at once and the other two share one refresh at the frame's end, which makes
    // 2 in total.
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

    // The income card's values start at 1, so -1 can only mean that no upgrade was announced.
    float announced = -1;
    Manager().OnUpgradeEvent.Add([&](IdleProgressionType type, float value) {
        if (type == IngameIncome)
            announced = value;
    });
    // In the ADS state a purchase plays a video instead of taking money, and the level is granted
    // once the video closes with success.
    Model(IngameIncome).TryBuy();
    CloseVideo(true);
    EXPECT_EQ(Saved(IngameIncome).RealLevel, 1);
    EXPECT_EQ(announced, Manager().GetProgressValue(IngameIncome));

    Run(31);
    Manager().Refresh();
    EXPECT_EQ(Model(IngameIncome).State, State::Locked) << "three paid levels are needed first";
    // The video's level does not count as paid. Three bought levels satisfy
    // levelCountBetweenFreeCards and take the card from 1 to 4.
    Money().SetResource(1e6);
    for (int i = 0; i < 3; ++i)
        Model(IngameIncome).TryBuy();
    EXPECT_EQ(Saved(IngameIncome).RealLevel, 4);
    Money().SetResource(0);
    // The purchases and the new balance fall into one frame, where later requests are put off to
    // its end. Without this step the model could still show the state from before the money was
    // gone.
    Step();
    EXPECT_EQ(Model(IngameIncome).State, State::ADS);
}

TEST_F(IdleProgressionTest, ASecondPriceMustBePaidTooAndWithoutItNoVideoIsOffered) {
    Step();
    AddContent("Test/Gems.asset", R"({"class": "SpendPremiumValueSettings"})");
    AddCard("Capacity", R"("type": "Capacity", "priceCurve": [[0, 10], [9, 10]], "valueCurve": [[0, 1], [9, 1]],
        "spendSettingsWithoutAdSpending": "Test/Gems")");
    // The card joins the running manager directly, since the config with the three other cards is
    // already in use.
    Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>("Test/Capacity"), true);
    PremiumMoneyHandler& gems = *PremiumMoneyHandler::Instance();
    Ads().hasVideo = true;
    // Capacity is not the card upgraded last, so under the default distribution it would not be
    // offered for a video at all.
    Manager().Config()->AdDistributionType = IdleProgressionAdDistributionType::AllAvailable;
    const struct {
        double money, gems;
        State state;
        int level;
        double moneyLeft, gemsLeft;
    } cases[] = {{10, 5, State::LockedWithoutAdSpending, 0, 10, 5},
                 {5, 10, State::ADS, 0, 5, 10},
                 {10, 10, State::Unlocked, 1, 0, 0}};
    for (const auto& [money, gemCount, state, level, moneyLeft, gemsLeft] : cases) {
        // The last case really buys a level, so each case starts again from level 0.
        SetLevel(Capacity, 0);
        Money().SetResource(money);
        gems.SetResource(gemCount);
        Manager().Refresh();
        EXPECT_EQ(Model(Capacity).State, state) << money << ", " << gemCount;
        if (state == State::ADS)
            Ads().hasVideo = false; // so that the press is a refused one
        // Recomputes the state without a video. Otherwise the press in the second case would start
        // one, and the unchanged level would not show a refusal.
        Manager().Refresh();
        Model(Capacity).TryBuy();
        Ads().hasVideo = true;
        EXPECT_EQ(Saved(Capacity).RealLevel, level) << money << ", " << gemCount;
        EXPECT_EQ(Money().Balance(), moneyLeft);
        EXPECT_EQ(gems.Balance(), gemsLeft);
    }
    Manager().Config()->AdDistributionType = IdleProgressionAdDistributionType::LastUpgraded;
}

TEST_F(IdleProgressionTest, AllAvailableOffersEveryLockedCardForAVideoAndNoneOffersNone) {
    Step();
    Money().SetResource(0);
    Ads().hasVideo = true;
    const struct {
        IdleProgressionAdDistributionType type;
        State income, passive;
    } cases[] = {{IdleProgressionAdDistributionType::LastUpgraded, State::ADS, State::Locked},
                 {IdleProgressionAdDistributionType::AllAvailable, State::ADS, State::ADS},
                 {IdleProgressionAdDistributionType::None, State::Locked, State::Locked}};
    for (const auto& [type, income, passive] : cases) {
        // The setting is written to the config in use, so the models follow it only after the
        // refresh, and the default is put back after the loop.
        Manager().Config()->AdDistributionType = type;
        Manager().Refresh();
        EXPECT_EQ(Model(IngameIncome).State, income) << EnumName(type);
        EXPECT_EQ(Model(PassiveIncome).State, passive) << EnumName(type);
        EXPECT_EQ(Model(Force).State, State::Unlocked) << "a price of 0 is paid with nothing";
    }
    Manager().Config()->AdDistributionType = IdleProgressionAdDistributionType::LastUpgraded;
}

/// Hands the panels the manager, as a screen's show info would.
struct ProgressionShowInfo : ScreenBaseShowInfo, IIdleProgressionUiShowInfo {
    IIdleProgressionManager* ProgressionManager() const override { return &*IdleProgressionManager::Instance(); }
};

TEST_F(IdleProgressionTest, APanelShowsItsKindsOnlyAndKeepsItsViewsAndALockedByAdVideoLevelLooksLocked) {
    Step();
    for (const char* name : {"Test/Income", "Test/Force", "Test/Passive"}) {
        // The fixture's cards come without a template and an effect, so both are set on the loaded
        // assets. The cards are then handed to the manager again, so that it works with them in
        // this form.
        Load<IdleProgressionConfigInfoBase>(name)->UiPrefab =
            Load<IdleProgressionUiElement>("Examples/Idle/ProgressionCard");
        Load<IdleProgressionConfigInfoBase>(name)->EffectUpgradeUi = Load<ParticleSystem>("Examples/Idle/Upgrade");
    }
    Manager().DummyCall();
    for (const char* name : {"Test/Income", "Test/Force", "Test/Passive"})
        Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>(name), true);
    const Ref<IdleProgressionUiController> panel = SpawnOnCanvas(R"({"RectTransform": {}, "VerticalLayoutGroup": {},
        "IdleProgressionUiController": {"elementsSpawnRoot": "@", "specificShowTypes": ["PassiveIncome"]}})")
                                                       ->GetComponent<IdleProgressionUiController>();
    // Plain show data does not implement IIdleProgressionUiShowInfo, so the panel has no manager
    // to take cards from and builds nothing.
    panel->Initialize(std::make_shared<ScreenBaseShowInfo>());
    EXPECT_TRUE(panel->Elements().empty()) << "other show data leaves the panel alone";
    panel->Initialize(std::make_shared<ProgressionShowInfo>());
    ASSERT_EQ(panel->Elements().size(), 1) << "one kind of three";
    const Ref<IdleProgressionUiElement> view = panel->Elements()[0];
    EXPECT_EQ(view->Model(), Manager().GetModelInfo(PassiveIncome));

    IdleProgressionUiModel& model = Model(PassiveIncome);
    const Ref<SceneObject> buy = view->GetSceneObject().Find("Buy");
    const Ref<Sprite> green = Load<Sprite>("Art/UI/button_green");
    const struct {
        bool isLockedByAd;
        bool hasGreenLook;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& [isLockedByAd, hasGreenLook] : cases) {
        model.State = State::ADS;
        model.IsLockedByAd = isLockedByAd;
        // Only the panel is refreshed. A refresh of the manager would compute the state anew and
        // overwrite the values just written into the model.
        panel->Refresh();
        EXPECT_FLOAT_EQ(buy->Find("Video")->GetComponent<CanvasGroup>()->Alpha(), 1) << isLockedByAd;
        EXPECT_EQ(buy->GetComponent<Image>()->GetSprite() == green, hasGreenLook) << isLockedByAd;
    }

    // The level bursts from the card before its label counts it.
    Money().SetResource(1000);
    // This replaces the ADS state written by hand above; with 1000 in hand the card is open for
    // money.
    Manager().Refresh();
    ASSERT_EQ(model.State, State::Unlocked);
    auto effects = [&] { return panel->GetSceneObject().GetComponentsInChildren<ParticleSystem>().size(); };
    const size_t before = effects();
    size_t atLabel = 0;
    // Records the number of effects at the first refresh after the click and ignores later ones.
    // One more than before means that the burst was already there when the labels were about to
    // change.
    Manager().OnRefreshEvent.Add([&](const IdleProgressionModels&) {
        if (atLabel == 0)
            atLabel = effects();
    });
    view->ClickButton();
    EXPECT_EQ(Saved(PassiveIncome).RealLevel, 1);
    EXPECT_EQ(atLabel, before + 1);

    // Hiding must not destroy the views: the same object is expected at the second Initialize,
    // bound again to the manager's model.
    panel->Hide();
    panel->Initialize(std::make_shared<ProgressionShowInfo>());
    ASSERT_EQ(panel->Elements().size(), 1);
    EXPECT_EQ(panel->Elements()[0], view) << "shown again, the panel keeps its views";
    EXPECT_EQ(view->Model(), Manager().GetModelInfo(PassiveIncome)) << "and binds them to the present models";

    // A card without a template gets no view, and takes none from the cards after it.
    Load<IdleProgressionConfigInfoBase>("Test/Force")->UiPrefab = nullptr;
    Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>("Test/Force"), true);
    const Ref<IdleProgressionUiController> all =
        SpawnOnCanvas(R"({"RectTransform": {}, "IdleProgressionUiController": {"elementsSpawnRoot": "@"}})")
            ->GetComponent<IdleProgressionUiController>();
    // Announced beforehand, because Initialize itself reports the missing template.
    ExpectError("the card Force has no view template");
    all->Initialize(std::make_shared<ProgressionShowInfo>());
    // Without specificShowTypes the panel takes the cards of each type, here three with one
    // skipped. View 1 therefore belongs to model 2, so views and models must not be paired by
    // position.
    ASSERT_EQ(all->Elements().size(), 2);
    EXPECT_EQ(all->Elements()[0]->Model()->Type, IngameIncome);
    EXPECT_EQ(all->Elements()[1]->Model()->Type, PassiveIncome);
}

TEST_F(IdleProgressionTest, ACardAddedLaterHasItsOwnSavedLevel) {
    Step();
    Manager().DummyCall();
    AddCard("Health", R"("type": "Health", "priceCurve": [[0, 1], [9, 1]], "valueCurve": [[0, 7], [9, 7]])");
    Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>("Test/Health"), false);
    // Adding the card must create its saved entry at once. At level 0 its value curve gives 7, and
    // its index is 3 because it follows the three configured cards.
    ASSERT_TRUE((*IdleProgressionManagerSaveData::ProgressionInfos)->contains(Health));
    EXPECT_EQ(Manager().GetProgressValue(Health), 7);
    EXPECT_EQ(Model(Health).Index, 3);

    // A card put in use again under its type keeps its place and its level.
    SetLevel(Force, 2);
    AddCard("Force2", R"("type": "Force", "priceCurve": [[0, 5], [9, 5]], "valueCurve": [[0, 1], [9, 10]])");
    // The type identifies a card, not its asset: Force2 takes the place of Force, so there are
    // still four models, and index 1 and level 2 carry over to the new curves.
    Manager().SetIdleInfo(Load<IdleProgressionConfigInfoBase>("Test/Force2"), true);
    EXPECT_EQ(Manager().Models().size(), 4);
    EXPECT_EQ(Model(Force).Index, 1);
    EXPECT_EQ(Model(Force).Level, 2);
    EXPECT_EQ(Manager().ConfigInfo(Force), Load<IdleProgressionConfigInfoBase>("Test/Force2"));

    // Asking for a type without a card reports an error and returns 0 instead of throwing.
    ExpectError("the card Speed is not in use");
    EXPECT_EQ(Manager().GetProgressValue(Speed), 0);
}

TEST_F(IdleProgressionTest, ARestrictionByACardNotInUseIsRefused) {
    Step();
    AddCard("Stray", R"("type": "Speed", "restrictInfos": [{"withType": "Capacity", "levelDiff": 1}])");
    AddContent("Test/StrayCards.asset", R"({"class": "IdleProgressionConfig", "configs": ["Test/Stray"]})");
    // The card names Capacity in its restriction, but the config lists only the card itself. The
    // mistake is caught when the config is loaded, before a manager could look for the absent
    // card.
    EXPECT_THROW(Load<IdleProgressionConfig>("Test/StrayCards"), ContentError);
}

} // namespace
} // namespace framework

namespace framework {
namespace {

/// An idler level's two parts on one object, with a tap reward of 4 and a timer reward of 6 every 5 s.
class IdlerLevelTest : public AdsEconomyTest {
protected:
    // The income card is worth 2.5 at every level from 0 to 9, so a tap pays 4 * 2.5 = 10 whatever
    // the level is.
    IdlerLevelTest() {
        AddContent("Test/Price.asset", R"({"class": "DefaultSpendMainValueSettings"})");
        AddContent("Test/Income.asset", R"({"class": "IdleProgressionConfigInfoBase", "type": "IngameIncome",
            "spendSettings": "Test/Price", "priceCurve": [[0, 1], [9, 1]], "valueCurve": [[0, 2.5], [9, 2.5]]})");
        AddContent("Test/Force.asset", R"({"class": "IdleProgressionConfigInfoBase", "type": "Force",
            "spendSettings": "Test/Price", "priceCurve": [[0, 1], [9, 1]]})");
        AddContent("Test/Tap.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 4})");
        AddContent("Test/Tick.asset", R"({"class": "MainCurrencyRewardSO", "amountToAdd": 6})");
    }
    /// With or without the in-level income card; before the first frame.
    void UseCards(std::string_view cards, float timerDelay) {
        // `cards` is pasted between the brackets of a JSON list, so it holds quoted paths
        // separated by commas.
        AddContent("Test/Progression.asset",
                   fmt::format(R"({{"class": "IdleProgressionConfig", "configs": [{}]}})", cards));
        AddConfig("Test/Progression");
        Step();
        // The "@" references point at the object itself, which carries the reader, the clickables
        // and both controllers.
        const Ref<SceneObject> level = SpawnOnCanvas(fmt::format(R"({{"RectTransform": [100, 100],
            "CommonInputReader": {{}}, "CommonClickableGameElementsController": {{}},
            "CommonIdlerLevelInputController": {{"clickableGameElementsController": "@", "inputReader": "@",
                "delayDisableTapper": 1}},
            "CommonIdlerLevelAddMoneyController": {{"tapReward": "Test/Tap", "idleReward": "Test/Tick",
                "idleRewardDelay": {}, "inputController": "@", "rewardColor": ["#000000", "#ffffff"],
                "valueIntervalForColor": [0, 10]}}}})",
                                                                 timerDelay));
        _input = level->GetComponent<CommonIdlerLevelInputController>();
        _money = level->GetComponent<CommonIdlerLevelAddMoneyController>();
        _reader = level->GetComponent<CommonInputReader>();
        _clickable = level->GetComponent<CommonClickableGameElementsController>();
        // The listeners are attached before Initialize and StartLevel, so nothing from the start
        // of the level is missed. The input part goes first in both steps, as the money part
        // refers to it.
        _money->OnMoneyAdd.Add([this](std::string text, Color) { _incomes.push_back(std::move(text)); });
        _input->OnTapperActivityChanged.Add([this](bool isActive) { _log.push_back(isActive ? "on" : "off"); });
        _input->Initialize();
        _money->Initialize();
        _input->StartLevel();
        _money->StartLevel();
    }
    /// A press inside the input area that hits nothing clickable.
    void TapEmptyGround() {
        // Both events are needed for a tap. The press alone could have landed on something
        // clickable, and only the miss rules that out; the step then lets the tap be handled.
        _reader->OnPointerDownEvent.Raise(Vector2{});
        _clickable->OnMissClickEvent.Raise();
        Step();
    }

    Ref<CommonIdlerLevelInputController> _input;
    Ref<CommonIdlerLevelAddMoneyController> _money;
    Ref<CommonInputReader> _reader;
    Ref<CommonClickableGameElementsController> _clickable;
    std::vector<std::string> _incomes;
};

TEST_F(IdlerLevelTest, TapsPayTheRewardTimesTheIncomeCardAndTappingStopsASecondAfterTheLast) {
    UseCards(R"("Test/Income", "Test/Force")", 0);
    Money().SetResource(0);
    TapEmptyGround();
    Run(0.2f);
    _reader->OnPointerDownEvent.Raise(Vector2{});
    Step();
    EXPECT_EQ(_incomes.size(), 1) << "a press on something clickable is no tap";
    TapEmptyGround();
    EXPECT_THAT(_incomes, ElementsAre("10", "10"));
    EXPECT_EQ(Money().Balance(), 20);
    // The second tap falls within the second that keeps tapping alive, so it extends the same
    // activity and "on" is logged once.
    EXPECT_THAT(TakeLog(), ElementsAre("on"));
    // The second is counted from the last tap: still active after 0.9 s, over after 1.1 s.
    Run(0.9f);
    EXPECT_TRUE(_input->IsTapperActive());
    Run(0.2f);
    EXPECT_THAT(TakeLog(), ElementsAre("off"));
    Run(6);
    EXPECT_EQ(Money().Balance(), 20) << "no timer without a delay";

    TapEmptyGround();
    // Finishing the level switches tapping off at once, without waiting out the second.
    _input->FinishLevel({});
    _money->FinishLevel({});
    EXPECT_FALSE(_input->IsTapperActive()) << "leaving stops the tapping";
    EXPECT_THAT(TakeLog(), ElementsAre("on", "off"));
}

TEST_F(IdlerLevelTest, TheTimerPaysEveryStepAndWithoutAnIncomeCardTheRewardsKeepTheirMultiplier) {
    const Ref<MainCurrencyRewardSO> tick = Load<MainCurrencyRewardSO>("Test/Tick");
    // Set before the level is built, so that a level that overwrote the multiplier would be
    // noticed. It is changed on the loaded asset and put back to 1 at the end.
    tick->SetRewardMultiplier(2);
    // The error is raised while UseCards sets up the level, so it has to be expected before that
    // call.
    ExpectError("there is no in-level income card");
    UseCards(R"("Test/Force")", 5);
    Money().SetResource(0);
    Run(4.9f);
    EXPECT_EQ(Money().Balance(), 0);
    // 5.1 s have passed, so one payment of 6 * 2 = 12 has been made; the next 5 s bring one more,
    // which makes 24.
    Run(0.2f);
    EXPECT_EQ(Money().Balance(), 12) << "the first after 5 s, at the reward's own multiplier";
    Run(5);
    EXPECT_EQ(Money().Balance(), 24);
    // Disposing has to stop the timer, or the next 10 s would bring further payments.
    _money->Dispose();
    Run(10);
    EXPECT_EQ(Money().Balance(), 24);
    tick->SetRewardMultiplier(1);
}

} // namespace
} // namespace framework
