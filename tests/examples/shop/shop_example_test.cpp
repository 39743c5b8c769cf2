#include <set>

#include "engine/platform/deep_links.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"
#include "examples/hub/example_hub_screen.h"
#include "examples/shop/shop_example.h"
#include "framework/economy/currencies/currency_handlers.h"
#include "framework/save/tolmira_save.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/state/time_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/skins/common_progress_skin_screen.h"
#include "support/game_test.h"

namespace examples {
namespace {

class ShopExampleTest : public GameTest {
protected:
    static ScreensManager& Screens() { return *ScreensManager::Instance(); }

    static Ref<SceneObject> Find(const CanvasVisualBase& screen, std::string_view path) {
        const Ref<SceneObject> object = screen.GetSceneObject().Find(path);
        EXPECT_TRUE(object) << path;
        return object;
    }
    void TapPath(const CanvasVisualBase& screen, std::string_view path) {
        TapOn(*Find(screen, path));
        Run(0.5f);
    }
    Ref<ExampleShopScreen> OpenShop() {
        EXPECT_TRUE(BootExamples());
        Run(0.5f);
        TapPath(*Screens().GetCurrentScreen<CanvasVisualBase>(), "Safe/Grid/Shop");
        return Screens().GetCurrentScreen<ExampleShopScreen>();
    }
    static Ref<ISkinReward> Skin(const std::string& id) {
        return ExampleSkinResourceHandler::Instance()->SkinForId(id);
    }
    /// The card of a costume in the current section.
    static Ref<ShopButtonBase> Card(const ExampleShopScreen& shop, const std::string& id) {
        for (const Ref<ShopSectionBase>& section : shop.Sections())
            for (const Ref<ShopButtonBase>& button : section->CreatedButtons())
                if (button->Skin()->Id() == id)
                    return button;
        ADD_FAILURE() << "no card " << id;
        return {};
    }
    void TapPrice(const Ref<ShopButtonBase>& card) {
        TapOn(*card->GetSceneObject().Find("Card/Price"));
        Run(0.5f);
    }
    static int HatsOnPreview(const ExampleShopScreen& shop) {
        return static_cast<int>(shop.GetSceneObject().Find("Safe/Stage/Courier/Pose/body/head")->Children().size()) - 2;
    }
};

TEST_F(ShopExampleTest, BuyingACostumeWearsItAndTooLittleMoneyChangesNothing) {
    const Ref<ExampleShopScreen> shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Skin("beanie")->CurrentSkinState(), SkinState::Used);
    SaveScreenshot("shop");

    MainMoneyHandler::Instance()->SetResource(100);
    TapPrice(Card(*shop, "pilot"));
    EXPECT_EQ(Skin("pilot")->CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 100);

    MainMoneyHandler::Instance()->SetResource(200);
    TapPrice(Card(*shop, "pilot"));
    EXPECT_EQ(Skin("pilot")->CurrentSkinState(), SkinState::Used);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 50);
    EXPECT_EQ(HatsOnPreview(*shop), 1);
    SaveScreenshot("shop_pilot");

    TapPath(*shop, "Safe/Close");
    EXPECT_TRUE(Screens().GetCurrentScreen<ExampleHubScreen>());
}

// A costume's look reaches the preview courier through each applier, and the next costume takes back what it does not
// name: the viking's shield is a swap of the courier's bag sprite, the pirate's scarf is a mesh, and the wizard's stars
// are particles that draw and run as the interface's.
TEST_F(ShopExampleTest, EachKindOfLookDressesThePreviewCourierAndTheNextUndressesIt) {
    const Ref<ExampleShopScreen> shop = OpenShop();
    ASSERT_TRUE(shop);
    const Ref<SceneObject> body = Find(*shop, "Safe/Stage/Courier/Pose/body");
    const auto bag = [&] { return body->Find("bag")->GetComponent<SpriteRenderer>()->GetSprite()->ContentPath(); };
    const auto scarf = [&] {
        return body->Find("scarf")->GetComponent<SkinnedMeshRenderer>()->SharedMesh()->ContentPath();
    };
    const std::string ownBag = bag(), ownScarf = scarf();
    const auto wear = [&](const std::string& id) {
        ExampleSkinResourceHandler::Instance()->Use(id);
        Run(0.2f);
    };

    wear("viking");
    EXPECT_NE(bag(), ownBag);
    EXPECT_EQ(bag(), "Examples/Shop/Art/shield");
    SaveScreenshot("shop_viking");
    wear("pirate");
    EXPECT_EQ(bag(), ownBag) << "the shield goes with the viking";
    EXPECT_EQ(scarf(), "Examples/Shop/LongScarf");
    SaveScreenshot("shop_pirate");
    wear("wizard");
    EXPECT_EQ(scarf(), ownScarf) << "the long scarf goes with the pirate";
    const Ref<ParticleSystem> sparkles = body->Find("head")->GetComponentInChildren<ParticleSystem>();
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->GetSortingLayer(), SortingLayer::Gui);
    EXPECT_TRUE(sparkles->UsesUnscaledTime());
    EXPECT_GT(sparkles->ParticleCount(), 0);
    SaveScreenshot("shop_wizard");
    wear("beanie");
    EXPECT_FALSE(body->Find("head")->GetComponentInChildren<ParticleSystem>()) << "the stars go with the wizard's hat";
}

// The hub's shop button wears a dot until the shop is first opened through it; from then on the dot shows what the
// shop can offer: here a costume or a random unlock that the coins pay for. A random unlock for a video, always ready
// in the examples, calls for no attention.
TEST_F(ShopExampleTest, TheHubBadgeShowsUntilTheFirstVisitThenFollowsWhatTheShopOffers) {
    ASSERT_TRUE(BootExamples());
    Run(0.5f);
    const auto badge = [&] {
        return Screens()
            .GetCurrentScreen<CanvasVisualBase>()
            ->GetSceneObject()
            .Find("Safe/Grid/Shop/Dot/Image")
            ->IsActiveSelf();
    };
    MainMoneyHandler::Instance()->SetResource(0);
    EXPECT_TRUE(badge()) << "before the first visit";
    const auto visit = [&](double coins) {
        TapPath(*Screens().GetCurrentScreen<CanvasVisualBase>(), "Safe/Grid/Shop");
        MainMoneyHandler::Instance()->SetResource(coins);
        TapPath(*Screens().GetCurrentScreen<CanvasVisualBase>(), "Safe/Close");
        EXPECT_TRUE(Screens().GetCurrentScreen<ExampleHubScreen>());
    };
    visit(0);
    EXPECT_FALSE(badge()) << "nothing to afford after the first visit";
    visit(150);
    EXPECT_TRUE(badge()) << "the pilot's hat is affordable";
    Restart();
    ASSERT_TRUE(BootExamples());
    Run(0.5f);
    MainMoneyHandler::Instance()->SetResource(0);
    Run(0.5f);
    EXPECT_FALSE(badge()) << "the first visit is remembered";
}

TEST_F(ShopExampleTest, ThreeVideosUnlockTheCowboyHat) {
    const Ref<ExampleShopScreen> shop = OpenShop();
    ASSERT_TRUE(shop);
    const Ref<ShopButtonBase> cowboy = Card(*shop, "cowboy");
    ASSERT_TRUE(AdvertisementManager::Instance()->CurrentAdvertisement()->IsVideoReady());
    for (int video = 1; video <= 3; ++video) {
        EXPECT_EQ(cowboy->GetSceneObject().Find("Card/Price/Amount")->GetComponent<TextUniversal>()->Text(),
                  fmt::format("{}/3", video - 1));
        TapPrice(cowboy);
    }
    EXPECT_EQ(Skin("cowboy")->CurrentSkinState(), SkinState::Used);
}

TEST_F(ShopExampleTest, RandomUnlockSearchesGrantsOneAndRaisesItsPrice) {
    const Ref<ExampleShopScreen> shop = OpenShop();
    ASSERT_TRUE(shop);
    MainMoneyHandler::Instance()->SetResource(1000);
    const Ref<SceneObject> random = Find(*shop, "Safe/Sections/Everyday/Bottom/Random");
    ASSERT_EQ(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::None);
    EXPECT_EQ(random->Find("Text")->GetComponent<TextUniversal>()->Text(), "Unlock random for 100");
    TapOn(*random);
    Step(3);
    EXPECT_NE(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::None) << "the search holds input";
    SaveScreenshot("shop_search");
    Run(3);
    EXPECT_FALSE(shop->Sections().front().As<HorizontalShopSection>()->IsSearching());
    EXPECT_EQ(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::None);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 900);
    int owned = 0;
    for (const char* id : {"pilot", "chef", "cowboy", "party"})
        owned += Skin(id)->CurrentSkinState() == SkinState::Used;
    EXPECT_EQ(owned, 1);
    EXPECT_EQ(random->Find("Text")->GetComponent<TextUniversal>()->Text(), "Unlock random for 150");

    // The search holds every touch; a switch of section, as the arrows or a link make, stops it and frees input. The
    // costume that it had granted stays owned, but is not put on.
    TapOn(*random);
    Step(3);
    ASSERT_TRUE(shop->Sections().front().As<HorizontalShopSection>()->IsSearching());
    const std::string used = ExampleSkinResourceHandler::Instance()->UsedSkin();
    shop->SwitchSectionRight();
    Run(0.5f);
    EXPECT_EQ(ScreensManager::Instance()->CurrentBlockType(), ScreenBlockType::None);
    EXPECT_EQ(shop->CurrentSectionIndex(), 1);
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), used);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 750);
    SaveScreenshot("shop_royal");
}

TEST_F(ShopExampleTest, ThePirateLinkGrantsAndWearsTheHatOnce) {
    ASSERT_TRUE(BootExamples());
    EXPECT_EQ(Skin("pirate")->CurrentSkinState(), SkinState::Locked);
    Service<DeepLinks>().Receive("pirate");
    EXPECT_EQ(Skin("pirate")->CurrentSkinState(), SkinState::Used);

    // Once collected, the link neither grants nor puts the hat on again, in this run or the next.
    ExampleSkinResourceHandler::Instance()->Use("beanie");
    Service<DeepLinks>().Receive("pirate");
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), "beanie");
    Restart();
    ASSERT_TRUE(BootExamples());
    Service<DeepLinks>().Receive("pirate");
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), "beanie");
    EXPECT_EQ(Skin("pirate")->CurrentSkinState(), SkinState::Unlocked);
}

// A link names a section: from the hub it opens the shop there, and in the shop it turns to it, also in the middle of
// a random unlock's search. That ends the search and frees input; the costume that the search had granted stays owned,
// but is not put on.
TEST_F(ShopExampleTest, ASectionLinkOpensTheShopThereAndEndsASearch) {
    Service<DeepLinks>().Receive("shop_royal");
    ASSERT_TRUE(BootExamples());
    Run(1);
    const Ref<ExampleShopScreen> shop = Screens().GetCurrentScreen<ExampleShopScreen>();
    ASSERT_TRUE(shop) << "a link that starts the examples opens the shop";
    EXPECT_EQ(shop->CurrentSectionIndex(), 1);
    Service<DeepLinks>().Receive("shop_everyday");
    Run(1);
    EXPECT_EQ(shop->CurrentSectionIndex(), 0);

    MainMoneyHandler::Instance()->SetResource(1000);
    const std::vector<std::string> everyday = {"pilot", "chef", "cowboy", "party"};
    for (const std::string& id : everyday)
        ASSERT_EQ(Skin(id)->CurrentSkinState(), SkinState::Locked) << id;
    const std::string used = ExampleSkinResourceHandler::Instance()->UsedSkin();
    TapOn(*Find(*shop, "Safe/Sections/Everyday/Bottom/Random"));
    Step(3);
    ASSERT_TRUE(shop->Sections().front().As<HorizontalShopSection>()->IsSearching());
    ASSERT_NE(Screens().CurrentBlockType(), ScreenBlockType::None);

    Service<DeepLinks>().Receive("shop_royal");
    Run(0.5f);
    EXPECT_FALSE(shop->Sections().front().As<HorizontalShopSection>()->IsSearching());
    EXPECT_EQ(Screens().CurrentBlockType(), ScreenBlockType::None);
    EXPECT_EQ(shop->CurrentSectionIndex(), 1);
    EXPECT_EQ(ExampleSkinResourceHandler::Instance()->UsedSkin(), used);
    EXPECT_EQ(std::ranges::count_if(
                  everyday, [](const std::string& id) { return Skin(id)->CurrentSkinState() == SkinState::Unlocked; }),
              1);
    EXPECT_EQ(MainMoneyHandler::Instance()->Balance(), 900);
    TapPath(*shop, "Safe/Tabs/Everyday");
    EXPECT_EQ(shop->CurrentSectionIndex(), 0) << "a tap works again";
}

// The bar fills on real time while the game's clock stands. Its two costumes are presented one after the other in
// the same popup, and the second courier wears only the second costume: its hat, and its bag or shield.
TEST_F(ShopExampleTest, SkinBarFillsInRealTimeAndEachPopupWearsOnlyItsOwnCostume) {
    ASSERT_TRUE(BootExamples());
    Run(0.5f);
    TapPath(*Screens().GetCurrentScreen<CanvasVisualBase>(), "Safe/Grid/SkinBar");
    const Ref<SkinProgressExampleScreen> bar = Screens().GetCurrentScreen<SkinProgressExampleScreen>();
    ASSERT_TRUE(bar);
    const Ref<ProgressSkinUiController> panel = bar->GetComponentInChildren<ProgressSkinUiController>();
    TimeManager::Instance()->SetTimeScale(0);
    const Ref<Image> fill = Find(*bar, "Safe/Body/Panel/Bar/Fill")->GetComponent<Image>();
    std::set<std::string> presented;
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(panel->Reward());
        const std::string id = panel->Reward()->Id();
        EXPECT_FALSE(presented.contains(id)) << "the bar moves on to the other costume";
        presented.insert(id);
        TapPath(*bar, "Safe/Body/Fill");
        Run(1.5f);
        EXPECT_FLOAT_EQ(fill->FillAmount(), 0.2f);
        for (int step = 0; step < 4; ++step) {
            TapPath(*bar, "Safe/Body/Fill");
            Run(1.5f);
        }
        const Ref<CanvasVisualBase> popup = Screens().GetScreen<CommonProgressSkinScreen>();
        ASSERT_TRUE(popup && popup->IsActive());
        const Ref<SceneObject> body = popup->GetSceneObject().Find("Frame/Body/Stage/Courier/Pose/body");
        ASSERT_EQ(body->Find("head")->Children().size(), 3u) << "his face, his helmet slot and one hat";
        EXPECT_EQ(body->Find("head")->Children().back()->GetComponent<SpriteRenderer>()->GetSprite()->ContentPath(),
                  "Examples/Shop/Art/" + id);
        EXPECT_EQ(body->Find("bag")->GetComponent<SpriteRenderer>()->GetSprite()->ContentPath(),
                  id == "viking" ? "Examples/Shop/Art/shield" : "Art/Characters/Hero/bag");
        EXPECT_EQ(popup->GetSceneObject().Find("Frame/Body/Name")->GetComponent<TextUniversal>()->Text(),
                  id == "viking" ? "Viking" : "Wizard");
        SaveScreenshot("skin_popup_" + id);
        TapOn(*popup->GetSceneObject().Find("Frame/Body/Take"));
        Run(1.5f);
        EXPECT_EQ(Skin(id)->CurrentSkinState(), SkinState::Used);
    }
    EXPECT_EQ(presented, (std::set<std::string>{"viking", "wizard"}));
    // The popup's completion ran the callback of the presentation: the bar has moved on, and no bar costume is left.
    EXPECT_FALSE(panel->Reward());
    EXPECT_TRUE(Find(*bar, "Safe/Body/Panel/Empty")->IsActiveSelf());
    // With none left, neither the finished bar's words, nor a blank picture, nor a button that fills nothing stays.
    for (const char* path : {"Safe/Body/Panel/Bar", "Safe/Body/Panel/Picture", "Safe/Body/Fill"})
        EXPECT_FALSE(Find(*bar, path)->IsActiveSelf()) << path;
    TimeManager::Instance()->SetTimeScale(1);
}

} // namespace
} // namespace examples
