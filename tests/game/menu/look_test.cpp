/*
 * Brings up the menu, its popups, the debug menu and the result screens at several screen sizes
 * and checks what is showing each time. The fixtures bring the game to a state and resize it, the
 * tests open one thing after another, and Look pictures it and then goes through its labels and
 * buttons. Positions are turned into design pixels before they are compared, so the same limits
 * serve every size. The resize has to come before Look, which takes the current screen as its
 * bounds.
 */
#include <regex>

#include "app/composition.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/player/statistics_manager.h"
#include "framework/services/rate/rate_popup.h"
#include "framework/shell/debug/marketing_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/lives/game_lives_manager.h"
#include "game/lives/game_lives_ui.h"
#include "game/menu/menu_screen.h"
#include "game/results/result_screens.h"
#include "support/board_test.h"

namespace game {
namespace {

/// The smallest side that a finger can be sure to hit, in design pixels.
constexpr float SmallestTarget = 130;

struct Corners {
    Vector2 low, high;
};

/// In design pixels, from the bottom left of the screen.
Corners OnScreen(const SceneObject& object) {
    // Corners 0 and 2 are diagonal opposites, so these two are enough for the box. A flipped or
    // turned object can swap them, which is why the result is sorted on each axis.
    const auto corners = RectTransform::Of(object)->WorldCorners();
    const Canvas& canvas = *object.GetComponentInParent<Canvas>();
    const Vector2 a = canvas.WorldToScreen(corners[0]) / Canvas::ScaleFactor();
    const Vector2 b = canvas.WorldToScreen(corners[2]) / Canvas::ScaleFactor();
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Test names may hold only letters, digits and underscores, so the two sides are joined by an x,
// as in 540x1260.
std::string SizeName(const testing::TestParamInfo<Vector2Int>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

/// Pictures what is showing at one of the sizes of the phones and tablets that the game is made for, and checks it:
/// what is on screen must be whole, worded and large enough to touch.
template <class Fixture>
class Looks : public Fixture, public testing::WithParamInterface<Vector2Int> {
protected:
    using Fixture::App;
    using Fixture::Run;
    using Fixture::SaveScreenshot;

    /// Checks what is showing, and keeps a picture of it.
    void Look(const std::string& name) {
        // What was just opened gets time to come in: an entrance that is still moving or growing
        // would be measured at the wrong place and size.
        Run(0.6f);
        SaveScreenshot(fmt::format("look_{}_{}x{}", name, this->GetParam().x, this->GetParam().y));
        const Vector2 screen = Vector2(Screen::Size()) / Canvas::ScaleFactor();
        // The whole text has to match, and its first part must be letters: "Menu/Start" is taken
        // for a term that was never translated, while "3/5" is not.
        static const std::regex rawTerm(R"([A-Za-z]+(/[A-Za-z0-9]+)+)");
        for (const Ref<Canvas>& canvas : AllCanvases())
            for (const Ref<Label>& label : canvas->GetComponentsInChildren<Label>()) {
                const std::string& text = label->Text();
                if (text.empty() || !label->GetSceneObject().IsActiveInHierarchy())
                    continue;
                // A brace left in the text means that a placeholder such as {0} was not filled in.
                EXPECT_EQ(text.find('{'), std::string::npos) << name << ": " << text;
                EXPECT_FALSE(std::regex_match(text, rawTerm)) << name << ": " << text;
                const Corners corners = OnScreen(label->GetSceneObject());
                // One design pixel of slack on each side keeps rounding in the conversion from
                // failing a label that sits right at the edge.
                EXPECT_TRUE(corners.low.x > -1 && corners.high.x < screen.x + 1 && corners.low.y > -1 &&
                            corners.high.y < screen.y + 1)
                    << name << ": \"" << text << "\" runs off the screen";
            }
        // The debug menu is a tool for developers, packed close to hold all its rows.
        for (const Ref<Button>& button : ScreensManager::Instance()->MainCanvas()->GetComponentsInChildren<Button>()) {
            const RectTransform* rect = RectTransform::Of(button->GetSceneObject());
            if (!button->IsInteractable() || !rect)
                continue;
            const Vector2 centre = button->GetComponentInParent<Canvas>()->WorldToScreen(rect->WorldCenter());
            // A button counts only if a touch at its centre would reach it. One that lies behind a
            // popup, or under another button, is passed over.
            if (const Ref<Graphic> top = EventSystem::Raycast(centre);
                !top || top->GetComponentInParent<Button>() != button)
                continue;
            const Vector2 size = HitArea(*button);
            EXPECT_GE(std::min(size.x, size.y), SmallestTarget - 0.5f)
                << name << ": " << button->GetSceneObject().Name() << " is " << size.x << " by " << size.y;
        }
    }

    /// What a touch can land on, with the padding that widens it, in design pixels.
    static Vector2 HitArea(const Button& button) {
        // The box starts inside out, so the first graphic sets both corners. Look asks only for a
        // button that a raycast has just hit, so there is a graphic to set them.
        Corners area{Vector2(1e9f), Vector2(-1e9f)};
        for (const Ref<Graphic>& graphic : button.GetComponentsInChildren<Graphic>()) {
            // Graphics of another button nested inside this one belong to that button's area.
            if (!graphic->IsRaycastTarget() || graphic->GetComponentInParent<Button>().Get() != &button)
                continue;
            const Corners corners = OnScreen(graphic->GetSceneObject());
            // Padding is given in the graphic's own units, so it needs the ratio of the size on
            // screen to the size of the rect.
            const Vector2 scale = (corners.high - corners.low) / graphic->GetRectTransform().Size();
            const Vector4 padding = graphic->RaycastPadding();
            // Positive padding shrinks the area and negative padding widens it: at scale 1, a
            // graphic 100 wide with -15 on the left and on the right takes touches over 130.
            area.low = glm::min(area.low, corners.low + Vector2(padding.x, padding.y) * scale);
            area.high = glm::max(area.high, corners.high - Vector2(padding.z, padding.w) * scale);
        }
        return area.high - area.low;
    }

    static std::vector<Ref<Canvas>> AllCanvases() {
        std::vector<Ref<Canvas>> canvases{ScreensManager::Instance()->MainCanvas()};
        // The debug canvas is not under the main one and may be absent. Its labels are checked
        // like the others.
        if (const Ref<Canvas> debug = MarketingManager::Instance()->GetComponentInChildren<Canvas>())
            canvases.push_back(debug);
        return canvases;
    }
};

/// Every screen and popup of the menu.
class LookTest : public Looks<GameTest> {
protected:
    LookTest() {
        // The debug menu is enabled between the two halves of the boot, and the test below opens
        // it by its own button.
        StartBoot();
        app::EnableDebugMenu();
        FinishBoot();
        auto& campaign = *CommonLevelsManager::Instance()->CurrentLocationsSettings();
        for (const auto& level : campaign.TutorialLocationInfos().front()->LevelInfos) {
            // A finished level is both a record under its name and one more in the count, so the
            // two are written together.
            StatisticsManager::Instance()->SaveLevelProgress(level->Name, CommonLevelSaveInfo::CompletedDefault());
            auto& count = *CommonStatisticsManagerData::CompletedLevelsCount;
            count.SetValue(count.Value() + 1);
        }
        *CommonStatisticsManagerData::CurrentLocationIndex = 1;
        // The restart brings the game up from the progress written above, with the tutorial done.
        Reboot();
        App().Resize(GetParam());
        Run(1);
    }
};

TEST_P(LookTest, TheMenuAndItsPopupsFitTheScreen) {
    Look("menu");
    // The plus turns each lambda into a plain function pointer. Without it the three would have
    // different types and could not share a list.
    for (auto show : {+[] { return ScreensManager::Instance()->ShowPopup<LocalSettingsPopup>().As<PopupBase>(); },
                      +[] { return ScreensManager::Instance()->ShowPopup<GameLivesPopup>().As<PopupBase>(); },
                      +[] { return ScreensManager::Instance()->ShowPopup<RatePopup>().As<PopupBase>(); }}) {
        // Each pass loses a game and with it a life, so the lives popup is pictured with lives
        // missing.
        GameLivesManager::Instance()->FinishGame(false);
        const Ref<PopupBase> popup = show();
        Look(popup->GetSceneObject().Name());
        ScreensManager::Instance()->HidePopup(popup);
        Run(0.6f);
    }
    // The debug menu comes last because nothing closes it again.
    TapOn(*MarketingManager::Instance()->GetSceneObject().Find("Opener/Button"));
    Look("debug");
}

/// The end of a level in which three robots have been cleared.
class ResultLookTest : public Looks<BoardTest> {
protected:
    // A failed ASSERT leaves only this function, not the test that called it, so the tests do
    // nothing after it.
    void Finish(bool isWin) {
        ASSERT_TRUE(Board({"H r r r b"}, {.Level = R"("buildingCurrencyReward": 5)"}));
        App().Resize(GetParam());
        ASSERT_TRUE(Move({{1, 0}, {2, 0}, {3, 0}}));
        TheLevel().FinishLevel(isWin);
        RunUntil([] { return static_cast<bool>(ScreensManager::Instance()->GetCurrentScreen<ResultScreenBase>()); });
        // The rewards come in one after another. With the wait inside Look, the picture is taken
        // about 2.1 seconds after the screen appears.
        Run(1.5f);
        Look(isWin ? "win" : "lose");
    }
};

TEST_P(ResultLookTest, TheWinScreenFitsTheScreen) {
    Finish(true);
}

TEST_P(ResultLookTest, TheLoseScreenFitsTheScreen) {
    Finish(false);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LookTest,
                         testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1260}, Vector2Int{768, 1024}), SizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, ResultLookTest,
                         testing::Values(Vector2Int{540, 960}, Vector2Int{540, 1260}, Vector2Int{768, 1024}), SizeName);

} // namespace
} // namespace game
