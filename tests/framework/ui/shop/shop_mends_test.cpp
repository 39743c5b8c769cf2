// The faults of the shop and the skin bars that are mended, and the choices made where the design left a gap.
#include "framework/economy/skins/character_skin_controllers.h"
#include "framework/economy/skins_test.h"
#include "framework/services/ads/advertisement_manager.h"
#include "framework/services/purchases/in_app_info.h"
#include "framework/ui/shop/shop_section.h"
#include "framework/ui/skins/progress_skin_ui_controller.h"
#include "framework/ui/skins/progress_skin_ui_tween.h"
#include "support/fake_store.h"

namespace framework {
namespace {

/// A look that the store sells.
class SoldSkinInfo : public RendererSkinInfo, public IInAppSkinInfo {
public:
    // The product comes from the skin's content: the fixture's "Sold" skin names Test/Product
    // under "product", and nothing in this class sets the field.
    Ref<framework::InAppInfo> GetInAppInfo() const override { return _product; }

private:
    Ref<framework::InAppInfo> _product;

    // The private field has to be listed here as well, since the content loader finds members
    // through the description.
    BOOST_DESCRIBE_CLASS(SoldSkinInfo, (RendererSkinInfo), (), (), (_product))
};

/// Remembers what it was asked to show.
class RecordingPanel : public ShopButtonInfoPanelBase {
public:
    // One entry for each call, in call order, as the name of the text type, a colon and the text.
    // Tests clear it to drop what the setup recorded.
    std::vector<std::string> shown;

    // The format arguments are dropped, so an entry holds the text as it was passed in, before any
    // value is put into it.
    void SetTextPanel(TextPanelTypes type, const std::string& text, const FormatArgs&) override {
        shown.push_back(std::string(EnumName(type)) + ":" + text);
    }

    BOOST_DESCRIBE_CLASS(RecordingPanel, (ShopButtonInfoPanelBase), (), (), ())
};

// Sets up a shop with a fake store, one rising price, one sold skin and one skin earned by
// following, then builds single buttons and bars from JSON. The helpers return components that are
// already created, so a test has only to set balances or progress, refresh or show, and click.
// Progress that a bar should start with is added to the skin before ShowBar.
class ShopMendsTest : public SkinsTest {
protected:
    ShopMendsTest() {
        // The two local classes are named in the JSON below, so the registry has to know them
        // before content that uses them is loaded.
        OnEveryStart([] { Service<TypeRegistry>().Add<SoldSkinInfo, RecordingPanel>(); });
        AddConfig("Configs/Services/Social");
        AddConfig("Configs/Services/Purchases");
        OnEveryStart([] { Provide<Store, FakeStore>(); });
        // The price starts at 100 and grows by 50 with each unlock already bought in the section:
        // 100, 150, 200, and 250 after three.
        AddContent(
            "Test/RandomPrice.asset",
            R"({"class": "IncreasedSpendMainValueSettings", "mainCurrencyValue": 100, "increaseDeltaValue": 50})");
        // One watched video adds 40 to the progress of the bar's skin.
        AddContent("Test/Settings.asset", R"({"class": "ProgressSkinSettings", "progressForAdd": 40})");
        AddContent("Test/Product.asset", R"({"class": "InAppInfo", "reward": "Economy/Coin"})");
        Skin("Sold", R"({"type": "InApp", "value": 0})",
             R"("skinInfo": {"class": "SoldSkinInfo", "product": "Test/Product"},)");
        Skin("Follow", R"({"type": "FacebookFollow", "value": 1})");
    }

    // Each call makes a separate button, but they all point to the one Test/RandomPrice asset, so
    // the section key is what tells their counts of bought unlocks apart. The key is set before
    // Create.
    Ref<UnlockRandomElementButton> RandomButton(const std::string& key) {
        const Ref<SceneObject> object = Spawn(R"({"Button": {}, "Label": {}, "TextUniversal": {},
            "UnlockRandomElementButton": {"unlockRandomText": "@.", "spendSettings": "Test/RandomPrice"}})");
        const Ref<UnlockRandomElementButton> button = object->GetComponent<UnlockRandomElementButton>();
        button->SetSectionKey(key);
        button->Create();
        return button;
    }

    // The select and the action button are the same Button, and the info panel is the
    // RecordingPanel on the same object, which a test can fetch from the returned button. The skin
    // is set last, on a button that is already created.
    Ref<ExampleSkinShopButton> ShopButton(const std::string& skin) {
        const Ref<SceneObject> object = Spawn(R"({"Button": {}, "RecordingPanel": {},
            "ExampleSkinShopButton": {"selectButton": "@.", "actionButton": "@.", "infoPanel": "@.:RecordingPanel"}})");
        const Ref<ExampleSkinShopButton> button = object->GetComponent<ExampleSkinShopButton>();
        button->Create();
        button->SetSkin(SkinNamed(skin));
        return button;
    }

    /// A bar that fills the crown, with take and skip buttons when `withButtons`.
    Ref<ProgressSkinUiTweenController> Bar(bool withButtons) {
        // This text goes into the template below as an argument, so its braces stay single, while
        // the template's own braces are doubled. The trailing comma belongs to it because another
        // component follows.
        const std::string implementation =
            withButtons
                ? R"("ProgressSkinUiImplementationWithButtons": {"addSkinButton": "@Take", "skipButton": "@Skip"},)"
                : R"("ProgressSkinUiTweenImplementation": {},)";
        // The first placeholder takes the component itself and the second its class name, which
        // picks it out among the components of the object. The animation and the delay after
        // filling take 0.5 seconds each, which is why the tests run one second to see a
        // completion.
        const Ref<SceneObject> object = Spawn(
            fmt::format(R"({{"Image": {{}}, "Button": {{}},
            "children": {{"Take": {{"Button": {{}}}}, "Skip": {{"Button": {{}}}}}}, {}
            "DynamicUiElement": {{"animationsSettings": [{{"class": "ProgressSkinUiTweenSettings", "duration": 0.5}}]}},
            "ProgressSkinUiTweenController": {{"tweenImplementation": "@.:{}", "progressSkinDynamicElement": "@.",
                "progressImage": "@.", "addProgressButton": "@.", "completeFillingDelay": 0.5,
                "infoSkinScreenSettings": [{{"skinSettings": "Test/Settings"}}]}}}})",
                        implementation,
                        withButtons ? "ProgressSkinUiImplementationWithButtons" : "ProgressSkinUiTweenImplementation"));
        const Ref<ProgressSkinUiTweenController> bar = object->GetComponent<ProgressSkinUiTweenController>();
        object->GetComponent<DynamicUiElement>()->Setup();
        bar->Create();
        return bar;
    }
    // The reward is the Crown skin in every test. Its target is 100, as 40 points fill 0.4 of the
    // bar.
    void ShowBar(const Ref<ProgressSkinUiTweenController>& bar) {
        auto info = std::make_shared<CommonProgressSkinScreenInfo>();
        info->SkinReward = SkinNamed("Crown");
        bar->Initialize(info);
        bar->Show();
    }
    // Raises the click event directly, so neither the layout nor a pointer plays a part and only
    // the controller's own checks can refuse the press.
    static void Press(const Ref<ProgressSkinUiTweenController>& bar, std::string_view child) {
        bar->GetSceneObject().Find(child)->GetComponent<Button>()->OnClick.Raise();
    }
};

TEST_F(ShopMendsTest, RandomUnlockAsksNoPaymentWithNothingLeftToUnlock) {
    Money().SetResource(1000);
    const Ref<UnlockRandomElementButton> button = RandomButton("hats");
    int clicks = 0, grants = 0;
    button->OnClickedEvent.Add([&] { ++clicks; });
    button->OnClicked.Add([&](std::string) { ++grants; });
    // Zero means that no element is left to unlock. The click is still reported, but no money is
    // taken, nothing is granted and the section's count stays at 0.
    button->Refresh(0);
    button->SimulateThisClick();
    EXPECT_EQ(clicks, 1) << "the base click still runs";
    EXPECT_EQ(grants, 0);
    EXPECT_EQ(Money().Balance(), 1000);
    EXPECT_EQ(ShopSectionSaveData::OpenedByButtonCount->GetValueSave("hats", 0), 0);

    // With two elements left the same button sells again. The refused click did not raise the
    // price: the count is 0, so it costs 100 and leaves 900 of 1000.
    button->Refresh(2);
    button->SimulateThisClick();
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(Money().Balance(), 900);
    EXPECT_EQ(ShopSectionSaveData::OpenedByButtonCount->GetValueSave("hats", 0), 1);
}

TEST_F(ShopMendsTest, SectionsSharingAPriceEachPayTheirOwnStep) {
    Money().SetResource(1000);
    const Ref<UnlockRandomElementButton> hats = RandomButton("hats"), coats = RandomButton("coats");
    (*ShopSectionSaveData::OpenedByButtonCount)["hats"] = 3;
    // The coats are refreshed last on purpose. If the step were kept in the shared price asset,
    // the hats would now cost the coats' 100 and leave 900. With their own count of 3 they cost
    // 250 and leave 750.
    hats->Refresh(2);
    coats->Refresh(2);
    hats->SimulateThisClick();
    EXPECT_EQ(Money().Balance(), 750) << "100 + 3 x 50, not the other section's price";
    EXPECT_EQ(ShopSectionSaveData::OpenedByButtonCount->GetValueSave("hats", 0), 4);
}

// The skin is cleared while the applier is disposed, between two initializations, so the objects
// made for the first skin must still be known to it at that point.
TEST_F(ShopMendsTest, PreviewClearedForAnotherSkinWearsNoneOfTheFirstSkinsObjects) {
    AddContent("Test/Hat.prefab", R"({"name": "Hat"})");
    const Ref<SceneObject> model = Spawn(R"({"children": {"Head": {}},
        "CharacterObjectsSkinController": {"skinContainers": [{"skinType": "Hat", "skinPoint": ["@Head"]}]}})");
    const Ref<CharacterObjectsSkinController> applier = model->GetComponent<CharacterObjectsSkinController>();
    applier->Initialize();
    applier->SetSkin(std::vector<ObjectSkinElement>{{SkinType::Hat, Load<SceneObject>("Test/Hat")}}, false);
    // Taken before the clearing, because the reference itself is the evidence: it tests as false
    // once the object is destroyed.
    const Ref<SceneObject> hat = applier->SkinContainers().front().CreatedObjects().front();
    applier->Dispose();
    applier->ClearSkin();
    applier->Initialize();
    // One frame passes before the checks, so a destruction put off until the end of the frame
    // counts too.
    Step();
    EXPECT_FALSE(hat) << "the first skin's hat is destroyed, not left on the head";
    EXPECT_TRUE(model->Find("Head")->Children().empty());
}

TEST_F(ShopMendsTest, ProductMissingFromTheCatalogueLeavesThePanelAndWarnsOnce) {
    const Ref<ExampleSkinShopButton> button = ShopButton("Sold");
    const Ref<RecordingPanel> panel = button->GetComponent<RecordingPanel>();
    // Setting the skin may already have filled the panel, and the test is about the refreshes that
    // follow.
    panel->shown.clear();
    for (int refresh = 0; refresh < 3; ++refresh)
        button->UpdateButton();
    EXPECT_THAT(panel->shown, testing::IsEmpty());
    // Counts over the whole test, so the setup and the three refreshes together may warn once.
    // Matching on one word keeps unrelated warnings out of the count.
    EXPECT_EQ(std::ranges::count_if(Warnings(),
                                    [](const std::string& w) { return w.find("catalogue") != std::string::npos; }),
              1);
}

TEST_F(ShopMendsTest, FollowWaitingForItsSkinIgnoresFurtherClicks) {
    const Ref<ExampleSkinShopButton> button = ShopButton("Follow");
    int uses = 0;
    button->OnUseSkin.Add([&](Ref<ShopButtonBase>, ImpactFeedback, Ref<AudioSystemUnit>) { ++uses; });
    // No time passes between the clicks, so the second and third arrive while the first is still
    // waiting for its skin.
    for (int click = 0; click < 3; ++click)
        button->MakeActionWithButton();
    // Long enough for the wait to end. Three accepted clicks would show up as three uses or as
    // repeated entries in the saved list.
    Run(1.5f);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(SkinNamed("Follow")->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(std::ranges::count(Data().PurchasedSkins, "follow"), 1);
}

TEST_F(ShopMendsTest, BarButtonsAnswerOnlyAStoredCompletionAndOnlyOnce) {
    const Ref<ProgressSkinUiTweenController> bar = Bar(true);
    const Ref<ISkinReward> crown = SkinNamed("Crown");
    crown->AddSkinProgressValue(60);
    ShowBar(bar);
    int skips = 0, finishes = 0;
    bar->OnSkipEvent.Add([&] { ++skips; });
    // The bar stands at 60 of 100. Neither button may act: no skip is reported, the progress is
    // not reset and no ad opens.
    Press(bar, "Skip");
    Press(bar, "Take");
    EXPECT_EQ(skips, 0) << "nothing to answer before the bar is full";
    EXPECT_EQ(crown->ProgressSkinValue(), 60);
    EXPECT_FALSE(Ads().IsShowingAd());

    crown->AddSkinProgressValue(40);
    // 60 + 40 reaches the target of 100. The refresh makes the shown bar notice it, and one second
    // covers the filling and the delay after it, so the completion is stored before the buttons
    // are pressed.
    bar->Refresh();
    Run(1);
    // Added only now, so it counts finishes caused by the presses and not anything raised while
    // the bar was filling.
    bar->OnFinishCompletelyEvent.Add([&] { ++finishes; });
    // The first press uses up the completion and resets the progress to 0, which leaves the second
    // with nothing to answer.
    Press(bar, "Skip");
    Press(bar, "Skip");
    EXPECT_EQ(skips, 1);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(crown->ProgressSkinValue(), 0);
}

TEST_F(ShopMendsTest, HidingTheBarStopsItsPendingCompletion) {
    const Ref<ProgressSkinUiTweenController> bar = Bar(false);
    SkinNamed("Crown")->AddSkinProgressValue(100);
    int finishes = 0;
    bar->OnFinishFillingEvent.Add([&] { ++finishes; });
    ShowBar(bar);
    // Hidden before a single frame has run, so the filling and its delay are both still ahead. The
    // following second would be enough for them to finish if they were left running.
    bar->Hide();
    Run(1);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(SkinNamed("Crown")->ProgressSkinValue(), 0) << "a full bar left uncollected loses its progress";
}

TEST_F(ShopMendsTest, FullBarTakesNoMoreVideos) {
    const Ref<ProgressSkinUiTweenController> bar = Bar(true);
    // A video is on offer, so the ad that stays closed is refused because of the full bar and not
    // for want of a video.
    Ads().hasVideo = true;
    SkinNamed("Crown")->AddSkinProgressValue(100);
    ShowBar(bar);
    int adds = 0;
    bar->OnAddNewProgressEvent.Add([&] { ++adds; });
    // The Button on the bar's own object is the one that adds progress; take and skip are on its
    // children.
    bar->GetComponent<Button>()->OnClick.Raise();
    Run(1);
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_EQ(adds, 0);
    EXPECT_EQ(SkinNamed("Crown")->ProgressSkinValue(), 100);

    // Below its target the same button does take a video and fills the bar.
    SkinNamed("Crown")->ResetProgressSkin();
    const Ref<ProgressSkinUiTweenController> second = Bar(true);
    ShowBar(second);
    second->GetComponent<Button>()->OnClick.Raise();
    // An assertion that ends the test, since the next line closes an ad and needs one to be open.
    ASSERT_TRUE(Ads().IsShowingAd());
    // The completed video adds the 40 points of the settings to a progress of 0, and 40 of 100
    // fills 0.4 of the image.
    Ads().CloseAd(true);
    Run(1);
    EXPECT_EQ(SkinNamed("Crown")->ProgressSkinValue(), 40);
    EXPECT_FLOAT_EQ(second->GetComponent<Image>()->FillAmount(), 0.4f);
}

// A plain division would give no usable fill here: 3 / 0 has no finite value and 3 / -5 is
// negative. Both targets must read as exactly 1, while 30 of 100 is still 0.3.
TEST_F(ShopMendsTest, PercentRequirementOfZeroOrLessReadsAsFull) {
    for (int target : {0, -5})
        EXPECT_EQ(ProgressFill(3, target), 1.0f) << target;
    EXPECT_FLOAT_EQ(ProgressFill(30, 100), 0.3f);
}

TEST_F(ShopMendsTest, AuthoringErrorsAreRefusedAtLoad) {
    // In order: a bar without any skin settings, a coin listed among the skins, a subsection with
    // no skins, and a random search that makes no flashes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"NoSettings", R"({"Image": {}, "ProgressSkinUiController": {"progressImage": "@."}})"},
        {"NotASkin",
         R"({"class": "ExampleSkinSubsectionInfo", "subsectionSkins": ["Test/Skins/Cap", "Economy/Coin"]})"},
        {"EmptySubsection", R"({"class": "ExampleSkinSubsectionInfo", "subsectionSkins": []})"},
        {"NoSearch", R"({"Image": {}, "extends": "Examples/Shop/Section", "ShopSectionBase": {
            "searchRandomButtonInfo": {"searchesCount": 0}, "shopSubsections": [{"class": "ExampleSkinSubsectionInfo",
            "subsectionSkins": ["Examples/Shop/Skins/Pilot"]}]}})"},
    };
    for (const auto& [name, text] : cases) {
        // Scene objects and plain assets need different extensions and load calls. The templates
        // are told apart by their opening "Image" component, so a new template case has to begin
        // with it.
        const bool isTemplate = text.starts_with(R"({"Image")");
        AddContent("Test/" + name + (isTemplate ? ".prefab" : ".asset"), text);
        // Both branches are cast to void because the two loads return different types, which the
        // conditional operator could not join.
        EXPECT_THROW(isTemplate ? (void)Load<SceneObject>("Test/" + name) : (void)Load<Asset>("Test/" + name),
                     ContentError)
            << name;
    }
    // The same section with one flash loads.
    AddContent("Test/OneSearch.prefab", R"({"extends": "Examples/Shop/Section", "ShopSectionBase": {
        "searchRandomButtonInfo": {"searchesCount": 1}, "shopSubsections": [{"class": "ExampleSkinSubsectionInfo",
        "subsectionSkins": ["Examples/Shop/Skins/Pilot"]}]}})");
    EXPECT_NO_THROW(Load<SceneObject>("Test/OneSearch"));
}

} // namespace
} // namespace framework
