/*
 * Checks the two popups that lie over a level: the card that introduces it, and the lesson whose
 * dialogs and pointing hand guide the player. The card tests read its texts, close it with its
 * button and check what closing sets off. The lesson tests touch the board through the popup and
 * compare the dialogs shown, the callbacks counted and the moves made, which tells whether a touch
 * was kept by the popup or reached the board. Popups open and close over time, so a test runs the
 * game a little before it looks.
 */
#include "engine/assets/content.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/levels/common_locations_settings.h"
#include "framework/state/statistics_data.h"
#include "framework/ui/screens/screens_manager.h"
#include "game/hud/level_info_popup.h"
#include "game/hud/level_tutorial_popup.h"
#include "support/board_test.h"

namespace game {
namespace {

std::string TextAt(const Component& popup, std::string_view path) {
    return popup.GetSceneObject().Find(path)->GetComponent<TextUniversal>()->Text();
}

class LevelInfoPopupTest : public BoardTest {
protected:
    // The card can be asked for while it is closed too, which is why the tests check IsActive on
    // it instead of looking for null.
    static LevelInfoPopup& Card() { return *ScreensManager::Instance()->GetScreen<LevelInfoPopup>(); }
    void TapGo() { TapOn(*Card().GetSceneObject().Find("Frame/Body/Go")); }
};

TEST_F(LevelInfoPopupTest, TheFirstTurnWaitsForTheCard) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(RunUntil([] { return Card().IsActive(); }));
    // Long enough for a turn to begin by itself; the input that is still locked afterwards shows
    // that the card is holding it back.
    Run(3);
    EXPECT_TRUE(TheLevel().IsLockInput().Value());
    EXPECT_EQ(TextAt(Card(), "Frame/Ribbon/Title"), "Training 1 of 3");
    EXPECT_EQ(TextAt(Card(), "Frame/Body/Goal"), "Drag through robots of one colour to knock them out.");
    EXPECT_EQ(Card().GetComponentsInChildren<LevelTargetUiElement>().size(),
              TheLevel().GetLevelTargetController()->TargetInfos().size());

    int starts = 0;
    TheLevel().OnLevelInfoPopupClosed.Add([&] { ++starts; });
    TapGo();
    // The second tap lands on a card that is already closing and must not start the level again,
    // hence the single start counted below.
    TapGo();
    WaitForTurn();
    Run(1);
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(Card().IsActive());
}

TEST_F(LevelInfoPopupTest, ItCountsLevelsAfterTheLessonsAndFliesANewItemHome) {
    Board({"H r r"});
    // A level chosen out of turn keeps its own number, which is also the one its end card shows.
    CommonStatisticsManagerData::CompletedLevelsCount->SetValue(4);
    // The index counts from zero and includes lessons. With one lesson it is 10 here; less the
    // lesson that is 9, and counted from one the card says 10. The 4 completed levels set above
    // differ from this, so a title built from them would not match.
    TheLevel().SetLevelIndex(9 + CommonLevelsManager::Instance()->CurrentLocationsSettings()->TutorialLevelsCount());
    const auto info = std::make_shared<LevelInfoPopupShowInfo>();
    info->Level = Level::Current();
    info->LevelTextFormat = "Level {0}";
    info->LevelGoalText = "Level/Goal/Quay";
    info->InventoryDescriptionPrefab = Load<SceneObject>("UI/Hud/Heart");
    info->InventoryDescriptionText = "Hud/Skip";
    info->InventoryTargetPosition = {1, -2, 0};
    ScreensManager::Instance()->ShowPopup<LevelInfoPopup>(info);
    Run(0.5f);
    EXPECT_EQ(TextAt(Card(), "Frame/Ribbon/Title"), "Level 10") << "the drawn board is the only lesson";
    EXPECT_THAT(TextAt(Card(), "Frame/Body/Goal"), testing::HasSubstr("Angry robots")) << "the level's own line";

    // The first child of the picture is the copy of the heart prefab that this card was given.
    const Ref<SceneObject> item = Card().GetSceneObject().Find("Frame/Item/Picture")->Children().at(0);
    Vector2 landing;
    // The position has to be caught as the hiding starts: by the time the card is inactive the
    // item has been destroyed, which the last check confirms.
    Card().OnStartHide.Add([&] { landing = item->Position(); });
    TapGo();
    // The tap sends the item off first, and the card begins to hide later, so it must not be
    // hiding yet.
    EXPECT_FALSE(Card().IsHiding());
    RunUntil([] { return !Card().IsActive(); });
    EXPECT_LT(glm::distance(landing, Vector2(1, -2)), 0.001f);
    EXPECT_FALSE(item);
}

// A level's own line is a few short lines at the card's own type size; a longer one would shrink or overflow.
TEST_F(LevelInfoPopupTest, TheLongestLevelLinesFitTheCardInFourLines) {
    Board({"H r r"});
    for (const char* term : {"Level/Goal/Quay", "Level/Goal/Docks", "Level/Goal/Lighthouse", "Level/Goal/Warehouse",
                             "Level/Goal/Cranes", "Level/Goal/Ferry", "Level/Goal/Jetty"}) {
        const auto info = std::make_shared<LevelInfoPopupShowInfo>();
        info->Level = Level::Current();
        info->LevelTextFormat = "Level {0}";
        info->LevelGoalText = term;
        ScreensManager::Instance()->ShowPopup<LevelInfoPopup>(info);
        Run(0.5f);
        Label& goal = *Card().GetSceneObject().Find("Frame/Body/Goal")->GetComponent<Label>();
        EXPECT_LE(goal.LineCount(), 4) << term;
        // The lower bound catches a term that comes out as a single short line, such as one with
        // no text behind it.
        EXPECT_GE(goal.LineCount(), 2) << term;
        // The fitted size equals the set size just when the label did not have to shrink its text,
        // so a line count of four cannot be reached by smaller type.
        EXPECT_FLOAT_EQ(goal.FittedFontSize(), goal.FontSize()) << term;
        TapGo();
        // The same card serves each term, so it must be fully closed before the next one is shown
        // on it.
        ASSERT_TRUE(RunUntil([] { return !Card().IsActive(); }));
    }
}

class LevelTutorialPopupTest : public BoardTest {
protected:
    static LevelTutorialPopup& Lesson() { return *ScreensManager::Instance()->GetScreen<LevelTutorialPopup>(); }
    // Gives 0 for an inactive part, so hidden and faded out read alike. It reads the part's own
    // group and does not multiply in the alpha of its parents.
    static float AlphaOf(std::string_view path) {
        const Ref<SceneObject> part = Lesson().GetSceneObject().Find(path);
        return part->IsActiveInHierarchy() ? part->GetComponent<CanvasGroup>()->Alpha() : 0;
    }

    /// Two upper dialogs that keep touches from the board, and a lower one that does not.
    void StartLesson() {
        Board({"H r r"});
        const auto info = std::make_shared<LevelTutorialPopupShowInfo>();
        info->DialogInfos = Load<LevelTutorialSettings>("Configs/FirstLesson")->DialogTutorials().at(0).Dialogs;
        info->DialogCallback = [this] { ++dialogs; };
        info->FinishDialogsCallback = [this] { ++finishes; };
        ScreensManager::Instance()->ShowPopup<LevelTutorialPopup>(info);
        Run(0.5f);
    }
    // The cell beside the hero holds a robot, so a touch that gets through to the board makes a
    // move, and one that the dialog keeps does not.
    void TapBoard() {
        Tap(ScreenPointOf({1, 0}));
        Run(0.5f);
    }

    int dialogs = 0, finishes = 0;
};

TEST_F(LevelTutorialPopupTest, EachTouchAdvancesOneDialog) {
    StartLesson();
    const std::string first = TextAt(Lesson(), "Safe/Up/Bubble/Words/Text");
    EXPECT_EQ(AlphaOf("Safe/Up/Bubble/More"), 1);
    TapBoard();
    EXPECT_NE(TextAt(Lesson(), "Safe/Up/Bubble/Words/Text"), first);

    // The second touch closes the last upper dialog. The lower one takes over without its sign for
    // more, and still no move has been made.
    TapBoard();
    EXPECT_EQ(AlphaOf("Safe/Up"), 0);
    EXPECT_EQ(AlphaOf("Safe/Down"), 1);
    EXPECT_EQ(AlphaOf("Safe/Down/Bubble/More"), 0);
    EXPECT_EQ(TheLevel().Moves(), 0);
    EXPECT_EQ(finishes, 0);

    TapBoard();
    TapBoard();
    EXPECT_EQ(TheLevel().Moves(), 1);
    // Three dialogs were shown but two are counted: the callback comes for the upper ones that a
    // touch closes, while the lower one stays on the screen even after the finish.
    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(AlphaOf("Safe/Down"), 1);
}

TEST_F(LevelTutorialPopupTest, NewDialogsReplaceUnfinishedOnes) {
    StartLesson();
    // The callbacks given when the popup was shown serve the new list as well, and the dialogs it
    // replaces are dropped without being counted.
    Lesson().RefreshDialogs({{.Text = "Lesson/Draw", .IsUpDialog = false, .UseTutorInput = true}});
    TapBoard();
    EXPECT_EQ(AlphaOf("Safe/Up"), 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(finishes, 1);
}

TEST_F(LevelTutorialPopupTest, TheHandSlidesAndStaysUnlessToldToGo) {
    StartLesson();
    // The hand moves in the interface's world, so a cell goes from the board to the screen and
    // from there to the interface's camera.
    const auto inUi = [](Vector2Int cell) {
        return ScreensManager::Instance()->GuiCamera()->ScreenToWorldPoint({ScreenPointOf(cell), 0});
    };
    for (const bool hides : {false, true}) {
        // The visible round comes first and the same hand is used again for the hiding one, so the
        // second call must also restart a hand left at its goal.
        Lesson().ShowSelectTutor(inUi({0, 0}), inUi({2, 0}), 0.5f, hides, false);
        Run(1);
        const Vector2 tip = Lesson().GetSceneObject().Find("Hand")->Position();
        EXPECT_LT(glm::distance(tip, Vector2(inUi({2, 0}))), 0.01f);
        EXPECT_EQ(AlphaOf("Hand"), hides ? 0 : 1);
    }
}

} // namespace
} // namespace game
