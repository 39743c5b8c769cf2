/*
 * Checks small interface widgets one at a time: buttons, texts, layouts, images, safe areas, timed
 * elements and the ready-made kit. Each test spawns its widget from JSON on a shared canvas,
 * brings it to life in the way a screen would, then sends touches, changes the language or lets
 * time run, and reads the resulting state. Expected positions and sizes are worked out from the
 * numbers in the JSON, so the two have to be changed together.
 */
#include "engine/platform/screen.h"
#include "framework/ui/widgets/buttons.h"
#include "framework/ui/widgets/custom_layout.h"
#include "framework/ui/widgets/delayed_show_ui_element.h"
#include "framework/ui/widgets/image_universal.h"
#include "framework/ui/widgets/input_field_universal.h"
#include "framework/ui/widgets/ping_pong_ui_element.h"
#include "framework/ui/widgets/pointer_components.h"
#include "framework/ui/widgets/progress_elements.h"
#include "framework/ui/widgets/screen_fitting.h"
#include "framework/values/custom_terms_asset.h"
#include "support/framework_test.h"

namespace framework {
namespace {

class WidgetTest : public FrameworkTest {
protected:
    // In screen pixels, the point where an element without a position of its own sits, so tapping
    // here hits it.
    static constexpr Vector2 Middle{270, 480};

    /// Puts an element on the canvas and shows it, as a screen would.
    Ref<SceneObject> Show(std::string element) {
        Ref<SceneObject> object = Spawn(std::move(element), canvas);
        // Every screen component is created before it is shown, including those on children. The
        // frame after the loop lets layouts and graphics settle before the test reads them.
        for (const auto& component : object->GetComponentsInChildren<IScreenComponent>()) {
            component->Create();
            component->Show();
        }
        Step();
        return object;
    }

    // Made before the body of each test runs. The event system beside the canvas is needed for
    // touches to reach the widgets.
    Ref<SceneObject> canvas = Spawn(R"({"Canvas": {}, "EventSystem": {}})");
};

TEST_F(WidgetTest, AHeldButtonRepeatsAndKeepsItsTouchArea) {
    Ref<SceneObject> button = Show(R"({"RectTransform": [200, 100], "Image": {"raycastTarget": true}, "Button": {},
        "ButtonBase": {}, "ButtonListener": {}, "HoldButtonComponent": {"button": "@"},
        "DynamicScaleComponent": {"targetTransform": "@", "scaleScriptableSettings": "UI/Kit/PressDynamics"}})");
    button->GetComponent<ButtonBase>()->OnClickedEvent.Add(Note("x"));
    // Off the centre on purpose: the pressed button shrinks to 0.92, and the touch must go on
    // counting although the picture draws in from its edges.
    Press(Middle + Vector2(49, 0));
    Run(0.65f);
    // Two repeats within 0.65 seconds of holding. The release then adds one more click, and the
    // second that follows adds none, so the repeating has stopped.
    EXPECT_EQ(TakeTrace(), "xx");
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.92f);
    Release();
    Run(1);
    EXPECT_EQ(TakeTrace(), "x");

    // A hidden ButtonBase reports no clicks, even though its object is still there to be tapped.
    button->GetComponent<ButtonBase>()->Hide();
    Tap(Middle);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(WidgetTest, ATouchThatChangesTheLanguageChangesTermsButNotPlainTexts) {
    Localization& localization = Service<Localization>();
    localization.SetTerm("Mirror", "Level {0}", "Niv\u00e9 {0}\nab");
    // The direction is itself a term of the language, and it is what makes "Mirror" a
    // right-to-left one.
    localization.SetTerm("Mirror", std::string(Localization::DirectionTerm), "RightToLeft");
    const std::string text =
        R"({"active": false, "Label": {"alignment": "Left"}, "TextUniversal": {"defaultText": "?"}})";
    // Both texts are spawned inactive and given their words first. Only the first is activated,
    // and the second is set with false, which keeps it a plain text.
    Ref<TextUniversal> term = SpawnAs<TextUniversal>(text, canvas), plain = SpawnAs<TextUniversal>(text, canvas);
    term->SetText("Level {0}", FormatArgs{5});
    plain->SetText("Level {0}", false);
    term->SetActive(true);
    // Each tap turns to the other language, so the first goes to Mirror and the second back to
    // English.
    Show(R"({"Image": {"raycastTarget": true}, "Button": {}})")->GetComponent<Button>()->OnClick.Add([&] {
        localization.SetCurrentLanguage(localization.IsRightToLeft() ? "English" : "Mirror");
    });

    Tap(Middle);
    // The term becomes "Nivé 5" and "ab" on two lines. Each line is reversed by itself, giving "5
    // éviN" and "ba", and the lines keep their order.
    EXPECT_EQ(term->Text(), "5 \u00e9viN\nba");
    EXPECT_EQ(term->GetComponent<Label>()->GetAlignment(), Alignment::Right);
    EXPECT_EQ(plain->Text(), "Level {0}");
    Tap(Middle);
    EXPECT_EQ(term->Text(), "Level 5");
    // The alignment has to return to the authored Left, not stay mirrored.
    EXPECT_EQ(term->GetComponent<Label>()->GetAlignment(), Alignment::Left);
}

TEST_F(WidgetTest, AGridCentresItsLastRowAndAFitterWrapsIt) {
    Ref<SceneObject> grid = Show(R"({"RectTransform": 0,
        "CustomGridLayoutGroup": {"cellSize": 100, "spacing": 10, "constraint": "FixedColumnCount", "constraintCount": 3},
        "CustomContentSizeFitter": {"horizontalFit": "PreferredSize", "verticalFit": "PreferredSize", "verticalPadding": 5},
        "children": {"A": {"Image": {}}, "B": {"Image": {}}, "C": {"Image": {}}, "D": {"Image": {}}}})");
    // Three columns are 3 x 100 + 2 x 10 = 320 wide; two rows are 2 x 100 + 10 = 210 high, and the
    // padding adds 5.
    EXPECT_EQ(RectTransform::Of(*grid)->Size(), Vector2(320, 215));
    // "D" is alone in the second row, so it stands at x = 0 instead of under "A". The row centres
    // are 110 apart, which puts them at 55 and -55.
    ExpectNear(grid->Find("D")->LocalPosition(), {0, -55, 0});
}

TEST_F(WidgetTest, NestedFittersSettleInOneFrame) {
    Ref<SceneObject> column = Show(R"({"RectTransform": [400, 0], "VerticalLayoutGroup": {"padding": 10},
        "CustomContentSizeFitter": {"verticalFit": "PreferredSize"}, "children": {
            "Text": {"RectTransform": [300, 0], "Label": {"wraps": true},
                     "CustomContentSizeFitter": {"verticalFit": "PreferredSize"}},
            "Foot": {"RectTransform": 50}}})");
    const Ref<Label> text = column->GetComponentInChildren<Label>();
    text->SetText("Far too many words for a single line");
    // A single frame has to do for both fitters: the column can be measured correctly only after
    // the text inside it has its new height.
    Step();
    EXPECT_GT(text->LineCount(), 1);
    // The text wraps at its full size instead of shrinking to fit one line.
    EXPECT_EQ(text->FittedFontSize(), 48);
    // The foot's 50 and a padding of 10 above and below make 70. The foot's centre lies 10 + 25 =
    // 35 above the column's lower edge, which is at -height / 2.
    const float height = text->GetRectTransform().Size().y + 70;
    EXPECT_NEAR(RectTransform::Of(*column)->Size().y, height, 0.01f);
    ExpectNear(column->Find("Foot")->LocalPosition(), {0, 35 - height / 2, 0});
}

TEST_F(WidgetTest, AnImageThatWasGivenAPlainSpriteKeepsItInAnotherLanguage) {
    Localization& localization = Service<Localization>();
    localization.SetTerm("English", "Badge", "Art/Icons/heart_full");
    localization.SetTerm("Other", "Badge", "Art/Icons/heart_empty");
    const auto badge =
        SpawnAs<ImageUniversal>(R"({"Image": {}, "ImageUniversal": {"image": "@", "defaultKey": "Badge"}})", canvas);
    const Ref<Image> image = badge->GetComponent<Image>();
    localization.SetCurrentLanguage("Other");
    EXPECT_TRUE(image->GetSprite() == Load<Sprite>("Art/Icons/heart_empty"));

    const Ref<Sprite> plain = Load<Sprite>("Art/UI/panel_dark");
    // Only the sprite is given, without a key, so the change of language must not bring back the
    // picture of "Badge".
    badge->SetAsset(CustomTermsAsset<Sprite>{.Asset = plain});
    localization.SetCurrentLanguage("English");
    EXPECT_TRUE(image->GetSprite() == plain);
}

TEST_F(WidgetTest, ARectangleKeepsClearOfTheNotchAndTheBanner) {
    Ref<RectTransform> rect = Show(R"({"AutoResizeRectUiController": {}})")->GetComponent<RectTransform>();
    Screen::SetSafeInsets({.top = 96});
    // The screen is 960 pixels high, so an inset of 96 takes a tenth off the top: 1 - 0.1 = 0.9.
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0.9f));
    Service<BannerArea>().height = 96;
    // The height is set first and then announced, so that listeners read the new value. The banner
    // takes another 96 pixels below the notch, giving 0.8, and the lower edge does not move.
    Service<BannerArea>().OnChanged.Raise();
    EXPECT_EQ(rect->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Vector2(1, 0.8f));
}

TEST_F(WidgetTest, TheLastRequestDecidesWhetherADelayedElementShows) {
    Ref<SceneObject> element = Show(R"({"CanvasGroup": {}, "DelayedShowUiElement": {"delayToShowButton": 1}})");
    // Showing the element has already started its delay of one second. Hiding it before that ends
    // must win, so it is still invisible and not interactable after two seconds.
    element->GetComponent<DelayedShowUiElement>()->HideElement();
    Run(2);
    EXPECT_EQ(element->GetComponent<CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(element->GetComponent<CanvasGroup>()->IsInteractable());
}

TEST_F(WidgetTest, ASweepStopsOnBothAxes) {
    Ref<SceneObject> track = Show(R"({"RectTransform": 100, "children": {"Dot": {"RectTransform": 1}},
        "PingPongUiElement": {"target": "@Dot", "rootRect": "@", "axis": ["X", "Y"], "curve": "Linear"}})");
    track->GetComponent<PingPongUiElement>()->StartMoving();
    Run(0.5f);
    track->GetComponent<PingPongUiElement>()->StopMoving();
    // Far more time than a stopped dot should need. It has to rest at 50 on both axes, half of the
    // track's 100, so neither axis may keep moving after the other has stopped.
    Run(2);
    ExpectNear(track->Find("Dot")->Offset(), {50, 50, 0});
}

TEST_F(WidgetTest, TheKitDraws) {
    Ref<SceneObject> sheet = Show(R"({"Image": {"color": "$sky"}, "children": {
        "Popup": {"extends": "UI/Kit/PopupFrame", "position": [0, 330], "RectTransform": {"size": [900, 1000]}, "children": {
            "Ribbon": {"children": {"Title": {"Label": {"text": "Well done!"}}}},
            "Body": {"VerticalLayoutGroup": {"spacing": 50}, "children": {
                "Words": {"extends": "UI/Kit/Text", "RectTransform": {"size": [720, 150]},
                          "Label": {"text": "The street is clear. On to the next one, courier!"}},
                "Bar": {"extends": "UI/Kit/ProgressBar", "children": {"Text": {"active": true}}},
                "Switch": {"extends": "UI/Kit/Switch"},
                "Go": {"extends": "UI/Kit/Button", "children": {"Text": {"Label": {"text": "Play"}}}}}}}},
        "Card": {"extends": "UI/Kit/Panel", "position": [0, -520], "HorizontalLayoutGroup": {"spacing": 40}, "children": {
            "Settings": {"extends": "UI/Kit/IconButton"},
            "Buy": {"extends": "UI/Kit/Button", "Image": {"sprite": "Art/UI/button_orange"},
                    "children": {"Text": {"Label": {"text": "Far too long a word"}}}}}}}})");
    // 62.5 percent is written as 62%, not rounded up to 63%.
    sheet->GetComponentInChildren<ProgressUiElementBase>()->ApplyProgress(0.625f);
    EXPECT_EQ(sheet->Find("Popup/Body/Bar/Text")->GetComponent<Label>()->Text(), "62%");
    // The smaller side of each button counts, so every button of the kit is at least 130 in both
    // directions and easy to touch.
    for (const Ref<Button>& button : sheet->GetComponentsInChildren<Button>())
        EXPECT_GE(std::min(button->GetRectTransform().Size().x, button->GetRectTransform().Size().y), 130);
    // The picture is saved for a person to look at; nothing here compares it.
    SaveScreenshot("kit");
}

} // namespace
} // namespace framework
