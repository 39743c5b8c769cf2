/*
 * Checks how example skins are obtained, progressed towards, marked as new, used, validated and
 * migrated. Calls on a skin reward or on the handler end up in the save data and, for an unlock,
 * in an analytics event; the tests read both ends through the fixture's Data and Unlocks. The
 * first call of Handler grants the default skins, so content that a test adds for it goes in
 * earlier, and events are cleared after it when only later unlocks matter.
 */
#include "skins_test.h"

#include "framework/save/tolmira_save.h"

namespace framework {
namespace {

using testing::ElementsAre;

TEST_F(SkinsTest, FirstStartOwnsEveryDefaultSkinOnceAndUsesTheFirst) {
    // Called for its effect alone: creating the handler grants the defaults.
    Handler();
    EXPECT_THAT(Data().PurchasedSkins, ElementsAre("scarf", "boots"));
    EXPECT_THAT(Unlocks(),
                ElementsAre("skin_type='default' skin_name='skins/scarf' skin_rarity='common' unlock_type='default'",
                            "skin_type='default' skin_name='skins/boots' skin_rarity='common' unlock_type='default'"));
    EXPECT_EQ(Data().UsedSkin, "scarf");
    EXPECT_EQ(Handler().UsedSkinReward(), SkinNamed("Scarf"));
    EXPECT_FALSE(Handler().HasAnyNewSkin());
    EXPECT_TRUE(SkinNamed("Boots")->IsDefault());
    // Owned but not in use, so the state is Unlocked and not Used; only Scarf, the first default,
    // was put on.
    EXPECT_EQ(SkinNamed("Boots")->CurrentSkinState(), SkinState::Unlocked);

    // Puts the purchases into the save that the second start reads. That start must find both
    // defaults owned, grant neither again and so report no unlock.
    TolmiraSave::Instance()->SaveAll();
    Restart();
    Handler();
    EXPECT_THAT(Unlocks(), testing::IsEmpty());
    EXPECT_THAT(Data().PurchasedSkins, ElementsAre("scarf", "boots"));
    EXPECT_TRUE(SkinNamed("Scarf")->IsDefault());
}

TEST_F(SkinsTest, ProgressIsSavedUntilItReachesTheRequirement) {
    const Ref<ExampleSkinReward> cap = SkinNamed("Cap"), kite = SkinNamed("Kite");
    // Cap costs 500, so 499 is kept as progress and the skin stays locked. The next payment of 1
    // makes 500, which unlocks it, removes its saved progress and marks it as new.
    cap->Collect(SkinValue(499, SkinGetType::MainCurrency, "specific_currency", false), true);
    EXPECT_EQ(cap->GetSkinProgressInfo(SkinGetType::MainCurrency).Value, 499);
    EXPECT_EQ(cap->CurrentSkinState(), SkinState::Locked);
    cap->Collect(SkinValue(1, SkinGetType::MainCurrency, "specific_currency", false), true);
    EXPECT_EQ(cap->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_FALSE(Data().ProgressSkins.contains("cap"));
    EXPECT_TRUE(cap->IsNew());

    for (int video = 1; video <= 3; ++video) {
        EXPECT_EQ(kite->CurrentSkinState(), SkinState::Locked);
        kite->Collect(SkinValue(1, SkinGetType::Ads, "specific_ads", false), true);
        // Progress is read only after the first and second video, because the third completes the
        // skin and a completed skin keeps no progress entry.
        if (video < 3)
            EXPECT_EQ(kite->GetSkinProgressInfo(SkinGetType::Ads).Value, video);
    }
    EXPECT_TRUE(Handler().HasResource("kite"));

    // A premium price has no main-money requirement, so the first payment completes it.
    SkinNamed("Cape")->Collect(SkinValue(5, SkinGetType::MainCurrency, "specific_currency", false), true);
    EXPECT_TRUE(Handler().HasResource("cape"));
    // The third argument of SkinValue comes back as the unlock type in the event.
    EXPECT_THAT(Unlocks(), testing::Contains(testing::HasSubstr("skin_name='skins/cap' skin_rarity='epic' "
                                                                "unlock_type='specific_currency'")));
}

TEST_F(SkinsTest, UnlockTypeReportedIsTheLastOneGivenToTheSkin) {
    // One way of granting a skin and the unlock type that its event must carry. Each case takes a
    // different skin, because adding an owned one again is ignored and would report nothing.
    struct Case {
        const char* skin;
        std::function<void(const Ref<ExampleSkinReward>&)> grant;
        const char* reported;
    };
    // Kite asks for 3 ads but gets a value of 0 in main money. It has no requirement of that kind,
    // so the grant completes at once and reports "chest_room". A plain Collect, or a value made
    // from the skin alone, names no type and reports "default".
    const std::vector<Case> cases = {
        {"Cap",
         [](auto skin) { skin->Collect(SkinValue(500, SkinGetType::MainCurrency, "specific_currency", false), true); },
         "specific_currency"},
        {"Kite", [](auto skin) { skin->Collect(SkinValue(0, SkinGetType::MainCurrency, "chest_room", false), true); },
         "chest_room"},
        {"Cape", [](auto skin) { skin->Collect(); }, "default"},
        {"Crown", [](auto skin) { Handler().AddResource(SkinValue(Ref<ISkinReward>(skin))); }, "default"},
        {"Medal", [](auto skin) { skin->Collect(SkinValue(0, SkinGetType::MainCurrency, "", false), true); }, "debug"},
    };
    Handler();
    // Drops the unlocks of the default skins, so that a grant which reports nothing in the first
    // case is caught by the emptiness check.
    Events().clear();
    for (const Case& c : cases) {
        c.grant(SkinNamed(c.skin));
        ASSERT_FALSE(Unlocks().empty()) << c.skin;
        EXPECT_THAT(Unlocks().back(), testing::EndsWith(fmt::format("unlock_type='{}'", c.reported))) << c.skin;
    }
}

TEST_F(SkinsTest, NewMarksAreSetOnceAndLeaveWithTheSkin) {
    int changes = 0;
    Handler().OnChangeAnyNew.Add([&] { ++changes; });
    // The first call settles the mark of "cap", even with false. The later true is ignored, so the
    // skin does not turn new again and only one change is announced.
    Handler().SetNew("cap", false);
    Handler().SetNew("cap", true);
    EXPECT_FALSE(Handler().IsNew("cap"));
    EXPECT_EQ(changes, 1);

    SkinNamed("Kite")->Collect();
    EXPECT_TRUE(Handler().HasAnyNewSkin());
    SkinNamed("Kite")->UnCollect();
    EXPECT_FALSE(Handler().HasAnyNewSkin());
    // One change from "cap", one when Kite becomes new and one when losing Kite takes its mark
    // away.
    EXPECT_EQ(changes, 3);
}

TEST_F(SkinsTest, AddingAnOwnedSkinAgainNeedsCanAddExisted) {
    SkinValue again(Ref<ISkinReward>(SkinNamed("Cap")));
    Handler().AddResource(again);
    // Ignored, since the skin is owned and CanAddExisted is not set yet. The third call has it set
    // and stores a second "cap", which makes the count 2.
    Handler().AddResource(again);
    again.CanAddExisted = true;
    Handler().AddResource(again);
    EXPECT_EQ(std::ranges::count(Data().PurchasedSkins, "cap"), 2);
    // Removes one copy only, so the skin is still owned through the other.
    Handler().RemoveResource(again);
    EXPECT_TRUE(Handler().HasResource("cap"));
}

TEST_F(SkinsTest, ProgressSkinPrefersTheFirstPriorityAndAvoidsRepeats) {
    // The remembered id is reset before each draw, so the draws do not depend on one another. An
    // even pick among Crown, Medal and Badge would give Crown five times in a row once in 243
    // runs.
    for (int draw = 0; draw < 5; ++draw) {
        Data().LastProgressRewardId = "";
        EXPECT_EQ(Handler().RefreshProgressSkin(), SkinNamed("Crown"));
    }
    SkinNamed("Crown")->Collect();
    SkinNamed("Medal")->Collect();
    // Badge is the only candidate left and also the remembered one. A repeat is allowed then, as
    // the alternative would be no skin at all.
    Data().LastProgressRewardId = "badge";
    EXPECT_EQ(Handler().RefreshProgressSkin(), SkinNamed("Badge"));
    // Returns the skin chosen by the last refresh.
    EXPECT_EQ(Handler().GetProgressSkin(), SkinNamed("Badge"));

    SkinNamed("Badge")->Collect();
    // With the three progress skins owned there is no candidate, and the result is null; callers
    // have to check for it.
    EXPECT_FALSE(Handler().RefreshProgressSkin());
    EXPECT_EQ(Data().LastProgressRewardId, "");
}

TEST_F(SkinsTest, PercentProgressCompletesWithoutObtainingTheSkin) {
    // No refresh is needed first: asking for the progress skin chooses one when none is set.
    const Ref<ISkinReward> crown = Handler().GetProgressSkin();
    ASSERT_EQ(crown, SkinNamed("Crown"));
    // 5 * 20 = 100 meets the requirement. Percent progress only reports completion; the skin stays
    // locked until something collects it.
    for (int step = 0; step < 5; ++step)
        crown->AddSkinProgressValue(20);
    EXPECT_EQ(crown->ProgressSkinValue(), 100);
    EXPECT_TRUE(crown->IsProgressCompleted(SkinGetType::PercentProgress));
    EXPECT_EQ(crown->CurrentSkinState(), SkinState::Locked);
    crown->ResetProgressSkin();
    EXPECT_EQ(crown->ProgressSkinValue(), 0);
    // The reset also forgets the skin as the current progress skin, not just its value.
    EXPECT_NE(Data().LastProgressRewardId, "crown");
}

TEST_F(SkinsTest, UsingAnUnknownIdAnnouncesTheFallbackAndCheckingKeepsAKnownOne) {
    std::vector<Ref<ISkinReward>> announced;
    int preChanges = 0;
    // Subscribing already creates the handler, so the choice of the first default at the start is
    // not among the counted calls.
    Handler().OnChangeUsedSkin.Add([&](Ref<ISkinReward> skin) { announced.push_back(skin); });
    Handler().OnPreChangeUsedSkin.Add([&] { ++preChanges; });
    Handler().Use("nobody");
    Handler().Use("nobody");
    // Listeners get the fallback skin on both calls, while the event before the change fires only
    // for the first, as the second asks for the same id.
    EXPECT_THAT(announced, ElementsAre(SkinNamed("Scarf"), SkinNamed("Scarf")));
    EXPECT_EQ(preChanges, 1);

    Handler().CheckDefaultPurchased();
    EXPECT_EQ(Data().UsedSkin, "scarf");
    SkinNamed("Cap")->Collect();
    SkinNamed("Cap")->Use();
    // Cap is owned and listed, so the check leaves it in use; after an unknown id the same check
    // settled on Scarf.
    Handler().CheckDefaultPurchased();
    EXPECT_EQ(Data().UsedSkin, "cap");
    EXPECT_EQ(SkinNamed("Cap")->CurrentSkinState(), SkinState::Used);

    // Takes Cap away as well, so the used skin has to return to the first default.
    Handler().ReturnSkinsToDefault();
    EXPECT_THAT(Data().PurchasedSkins, ElementsAre("scarf", "boots"));
    EXPECT_EQ(Data().UsedSkin, "scarf");
}

TEST_F(SkinsTest, SkinOutsideTheListReportsItsOwnTypeAndRarityWithAWarning) {
    // Adds the asset but leaves it out of the lists, and does so before the handler is created.
    Skin("Stray", R"({"type": "None", "value": 0})", R"("skinRarity": "epic", "skinType": "Hats",)");
    Handler();
    Events().clear();
    Load<ExampleSkinReward>("Test/Skins/Stray")->Collect();
    EXPECT_THAT(Unlocks(),
                ElementsAre("skin_type='hats' skin_name='skins/stray' skin_rarity='epic' unlock_type='default'"));
    EXPECT_THAT(Warnings(), testing::Contains(testing::HasSubstr("\"stray\" is not among the available skins")));

    // A value that names only an id is looked up among the available skins.
    Handler().AddResource(SkinValue("kite"));
    EXPECT_THAT(Unlocks().back(), testing::StartsWith("skin_type='default' skin_name='skins/kite'"));
}

TEST_F(SkinsTest, ValidationNamesWrongEntriesDuplicatesAndProgressSkinsWithoutProgress) {
    Skin("Twin", R"({"type": "None", "value": 0})");
    // Replaces the asset just added at this path. Extending Cap passes on its skinId, so two
    // assets now share the id "cap".
    AddContent("Test/Skins/Twin.asset", R"({"extends": "Test/Skins/Cap"})");
    AddContent("Test/Bad.asset", R"({"class": "SkinsResourcesConfig", "defaultSkins": ["Test/Skins/Scarf"],
        "availableSkins": ["Test/Skins/Scarf", "Economy/Coin", "Test/Skins/Cap", "Test/Skins/Twin"],
        "availableProgressSkins": ["Test/Skins/Kite", "Test/Skins/Crown"]})");
    // Loading accepts these lists; only the validation reports them, with one line per problem.
    // Kite is named because it asks for ads and has no percent requirement, while Crown has one
    // and passes.
    EXPECT_EQ(Load<SkinsResourcesConfig>("Test/Bad")->ValidateSkinsListWithResult(),
              "Coin in index 1 in not SkinRewardSO\n"
              "Duplicate id: cap in 'Cap' and 'Twin'\n"
              "No setup progress info in progress skin Kite\n");
    EXPECT_EQ(Handler().ValidateSkins(), "");
}

TEST_F(SkinsTest, MigrationReadsTheOldKeysAndDefaultsWithoutThem) {
    {
        // Runs before any old key is stored, so it shows that absent keys leave the fields empty
        // and do not fail.
        ExampleSkinSaveData empty;
        empty.SaveMigrate();
        EXPECT_TRUE(empty.PurchasedSkins.empty() && empty.ProgressSkins.empty() && empty.UsedSkin.empty());
    }
    TestLegacyStore().Put("example_purchased_skins_key", std::vector<std::string>{"scarf", "cap"});
    TestLegacyStore().Put("example_used_skins_key", std::string("cap"));
    // The old progress format maps a skin id to a list of entries, one per way of getting it.
    TestLegacyStore().Put("example_skins_progress_key",
                          OrderedMap<std::string, std::vector<SkinProgressInfo>>{{"kite", {{SkinGetType::Ads, 2}}}});
    ExampleSkinSaveData migrated;
    migrated.SaveMigrate();
    EXPECT_THAT(migrated.PurchasedSkins, ElementsAre("scarf", "cap"));
    EXPECT_EQ(migrated.UsedSkin, "cap");
    EXPECT_EQ(migrated.ProgressSkins.at("kite").front().Value, 2);
    EXPECT_EQ(migrated.LastProgressRewardId, "");
}

TEST_F(SkinsTest, ConfigurationWithoutADefaultSkinIsRefused) {
    AddContent("Test/NoDefault.asset", R"({"class": "SkinsResourcesConfig", "availableSkins": ["Test/Skins/Cap"]})");
    // Names a default skin but does not list it among the available ones, which is refused just
    // like having no default.
    AddContent("Test/Unlisted.asset", R"({"class": "SkinsResourcesConfig", "defaultSkins": ["Test/Skins/Cap"]})");
    for (const char* path : {"Test/NoDefault", "Test/Unlisted"})
        EXPECT_THROW(Load<SkinsResourcesConfig>(path), ContentError) << path;
}

} // namespace
} // namespace framework
