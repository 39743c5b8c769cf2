/*
 * The tests play the three training levels in order, as a new player would, by taps and chains,
 * and check the bubbles, the hand, the mask and the parts of the interface that open on the way. A
 * level is entered through StartOf, which waits for its first bubble; taps then move the dialogue
 * on and chains make the moves. Two kinds of saved state are watched: the key of a lesson, which
 * is spent by winning, and the flags that show parts of the interface. Later tests break off a
 * lesson by a restart or the hero's death.
 */
#include "engine/platform/screen.h"
#include "framework/levels/common_levels_manager.h"
#include "framework/ui/screens/screens_manager.h"
#include "framework/ui/tutorial/common_tutorial_mask_popup.h"
#include "game/board/exit/level_finish_controller.h"
#include "game/board/hero/level_player_controller.h"
#include "game/board/level/level_target_controller.h"
#include "game/hud/complete_level_ui_controller.h"
#include "game/hud/level_info_popup.h"
#include "game/level_extensions/level_extension_save_data.h"
#include "game/local_game_state_manager.h"
#include "game/tutorials/level_lessons.h"
#include "playtest/planner.h"
#include "support/board_test.h"

namespace game {
namespace {

using Saved = LevelExtensionSaveData;

/// The real game from a fresh data folder, which opens in the first training level.
class LessonTest : public BoardTest {
protected:
    // Empty while no level is loaded, so waiting for a name simply goes on.
    static std::string LevelName() { return Level::Current() ? Level::Current()->LevelInfo()->Name : ""; }
    static Ref<LevelTutorialPopup> Dialogs() { return ScreensManager::Instance()->GetScreen<LevelTutorialPopup>(); }
    static Ref<CommonTutorialMaskPopup> Mask() {
        return ScreensManager::Instance()->GetScreen<CommonTutorialMaskPopup>();
    }
    static bool IsMaskUp() { return Mask()->IsActive() && !Mask()->IsHiding(); }
    static bool IsAvailable(const char* key) {
        return CommonTutorialManager::Instance()->Data()->CanShowTutorial.GetValueSave(key, true);
    }
    /// What the upper or lower bubble says, if it is up.
    static std::string Bubble() {
        // The upper bubble is asked first; with neither up the answer is empty, which callers use
        // to see that nobody speaks.
        for (const char* side : {"Safe/Up", "Safe/Down"})
            if (const Ref<SceneObject> bubble = Dialogs()->GetSceneObject().Find(side); bubble->IsActiveInHierarchy())
                return bubble->Find("Bubble/Words/Text")->GetComponent<TextUniversal>()->Text();
        return "";
    }
    static bool HasExitLine(const LevelInfoPopup& card) {
        return card.GetSceneObject().Find("Frame/Body/Exit")->IsActiveInHierarchy();
    }
    // The hand can be active and yet faded, so it counts as up when it is more than half opaque.
    static bool IsHandUp() {
        const Ref<SceneObject> hand = Dialogs()->GetSceneObject().Find("Hand");
        return Dialogs()->IsActive() && hand->IsActiveInHierarchy() &&
               hand->GetComponent<CanvasGroup>()->Alpha() > 0.5f;
    }

    /// Waits for the level and for its first bubble.
    bool StartOf(const std::string& level) {
        // The check for a finished level matters when the same level is played again: its old run
        // still bears the name.
        if (!RunUntil([&] { return LevelName() == level && !TheLevel().IsLevelFinished(); }))
            return false;
        // The first two lessons wait for the level's card, which says nothing of the gate: the first chain ends them.
        const Ref<LevelInfoPopup> card = ScreensManager::Instance()->GetScreen<LevelInfoPopup>();
        // A card that does not appear within the limit is passed over, but one that mentions the
        // exit fails the start.
        if (level != "depot_3" && RunUntil([card] { return card->IsActive() && !card->IsHiding(); }, 5)) {
            Run(0.5f);
            if (HasExitLine(*card))
                return false;
            TapOn(*card->GetSceneObject().Find("Frame/Body/Go"));
        }
        return RunUntil([] { return Dialogs()->IsActive() && !Bubble().empty(); }) && WaitForTurn();
    }
    /// A tap in the middle of the screen, which a bubble that keeps the board takes.
    void TapAway() {
        Tap(Vector2(Screen::Size()) / 2.f);
        Run(0.4f);
    }
    /// Runs a chain and waits for the next turn or the end of the level.
    void Chain(const std::vector<Vector2Int>& cells) {
        Drag(cells);
        Lift();
        // A chain that the lesson refuses makes no turn, so the wait is for open input and a hero
        // at rest, not for a higher move count.
        RunUntil([] {
            return TheLevel().IsLevelFinished() ||
                   (!TheLevel().IsLockInput().Value() && !TheLevel().PlayerController()->IsMovement());
        });
        Run(0.3f);
    }
    void PassFirstLesson() {
        ASSERT_TRUE(StartOf("depot_1"));
        TapAway();
        TapAway();
        Chain({{1, 1}, {1, 2}, {1, 3}, {2, 3}});
    }
    void PassSecondLesson() {
        ASSERT_TRUE(StartOf("depot_2"));
        TapAway();
        Chain({{1, 1}, {1, 2}, {2, 2}, {1, 3}});
    }
    /// The first step of the third lesson, up to the new robots.
    void PassThirdLessonsFirstStep() {
        ASSERT_TRUE(StartOf("depot_3"));
        TapAway();
        Chain({{1, 1}, {1, 2}, {2, 2}, {3, 1}});
        ASSERT_TRUE(RunUntil([] { return Bubble() == "Uh-oh, here come more! New robots drop in from above."; }));
    }
    /// Greedy moves until the gate has opened.
    bool OpenTheGate() {
        // The limit of 40 moves stops a board that never completes its target; the wait for the
        // bubble then reports it.
        for (int moves = 0; moves < 40 && !TheLevel().GetLevelTargetController()->IsComplete(); ++moves) {
            WaitForTurn();
            Chain(playtest::PlanGreedily(TheLevel()));
        }
        return RunUntil([] { return Bubble() == "The gate is open! Run a chain into it to leave."; });
    }
};

TEST_F(LessonTest, TheFirstTwoLessonsHoldBackShortChainsAndEndWithTheFirstRun) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StartOf("depot_1"));
    EXPECT_EQ(Bubble(), "Courier! The robots of the depot have broken loose.");
    // The same chain wins the level further down, so the bubble is the one thing that holds it
    // back here.
    Move({{1, 1}, {1, 2}, {1, 3}, {2, 3}});
    EXPECT_EQ(TheLevel().Moves(), 0) << "the bubble keeps the board from touches";
    TapAway();
    EXPECT_EQ(Bubble(), "Press on the robot beside you, drag along the hand's path, and let go!");
    ASSERT_TRUE(RunUntil(IsHandUp, 5));
    Run(0.3f);
    SaveScreenshot("lesson_yard");

    // Two robots are fewer than the lesson asks for: the chain is dropped without a move and the
    // attack is locked.
    Chain({{1, 1}, {1, 2}});
    EXPECT_EQ(TheLevel().Moves(), 0) << "too short for the lesson";
    EXPECT_TRUE(TheLevel().PlayerController()->IsAttackLocked().Value());
    EXPECT_TRUE(RunUntil(IsHandUp, 5)) << "the hand comes back";
    Chain({{1, 1}, {1, 2}, {1, 3}, {2, 3}});
    EXPECT_TRUE(TheLevel().IsLevelFinished());
    EXPECT_TRUE(TheLevel().FinishInfo().IsWin);
    EXPECT_FALSE(IsAvailable("lesson_yard"));

    ASSERT_TRUE(StartOf("depot_2"));
    EXPECT_TRUE(IsMaskUp()) << "the arrow over the armoured robot";
    SaveScreenshot("lesson_bay");
    EXPECT_FALSE(Saved::CanShowTopUi->Value());
    TapAway();
    EXPECT_TRUE(RunUntil([] { return !Mask()->IsActive(); }, 2));
    Chain({{1, 1}, {1, 2}, {2, 2}, {1, 3}});
    EXPECT_TRUE(TheLevel().FinishInfo().IsWin);
    EXPECT_FALSE(IsAvailable("lesson_bay"));
}

TEST_F(LessonTest, TheThirdLessonBringsTheTargetTheGateAndTheSkipButton) {
    ASSERT_TRUE(Boot());
    PassFirstLesson();
    PassSecondLesson();
    PassThirdLessonsFirstStep();
    // These parts of the interface are still hidden; they open after the bubbles about the robots
    // and the gate.
    EXPECT_FALSE(Saved::CanShowTopUi->Value());
    EXPECT_FALSE(Saved::CanShowInventoryUi->Value());
    TapAway();
    EXPECT_TRUE(IsMaskUp()) << "the arrow over the gate";
    SaveScreenshot("lesson_store_gate");
    EXPECT_EQ(TheLevel().GetLevelTargetController()->AllTargetCount(), 12);
    TapAway();
    ASSERT_TRUE(RunUntil([] { return Saved::CanShowTopUi->Value(); }, 2));
    EXPECT_TRUE(Saved::CanShowInventoryUi->Value());
    EXPECT_FALSE(Saved::CanShowForceFinishButton->Value());

    ASSERT_TRUE(OpenTheGate());
    const Ref<CompleteLevelUiController> skip =
        ScreensManager::Instance()->GetScreen<GameScreen>()->ForceFinishLevelButton();
    SaveScreenshot("lesson_store_open");
    TapAway();
    Run(0.5f);
    SaveScreenshot("lesson_store_skip");
    EXPECT_TRUE(Saved::CanShowForceFinishButton->Value());
    // The button is in view but stays locked while the bubbles are up; it is found unlocked after
    // the chain that closes the last one.
    EXPECT_TRUE(skip->IsTutorLock());
    TapAway();
    EXPECT_EQ(Bubble(), "Your choice. Off you go!");
    // The last bubble does not spend the lesson; the key is still there until the level has been
    // won.
    EXPECT_TRUE(IsAvailable("lesson_store"));

    // The last bubble lets the touch through: the chain that closes it runs too.
    WaitForTurn();
    // Read after the turn is open, so the comparison below counts just the one chain.
    const int moves = TheLevel().Moves();
    Chain(playtest::PlanGreedily(TheLevel()));
    EXPECT_FALSE(skip->IsTutorLock());
    EXPECT_EQ(TheLevel().Moves(), moves + 1);
    // The board is drawn at random, so the gate may take more than one chain to reach.
    for (int more = 0; more < 10 && !TheLevel().IsLevelFinished(); ++more) {
        WaitForTurn();
        // The wait also returns when the level has finished, and then there is nothing left to
        // plan.
        if (!TheLevel().IsLevelFinished())
            Chain(playtest::PlanGreedily(TheLevel()));
    }
    ASSERT_TRUE(RunUntil([] { return TheLevel().IsLevelFinished(); }));
    EXPECT_TRUE(TheLevel().FinishInfo().IsWin);
    EXPECT_FALSE(IsAvailable("lesson_store"));
    // Winning the third lesson leads on to the campaign by itself; the tutorial flag and the mask
    // must be gone there.
    ASSERT_TRUE(RunUntil([] { return LevelName() == "harbour_1" && !Level::Current()->IsTutorial(); }));
    Run(1);
    EXPECT_FALSE(Mask()->IsActive());
    const Ref<LevelInfoPopup> card = ScreensManager::Instance()->GetScreen<LevelInfoPopup>();
    ASSERT_TRUE(RunUntil([card] { return card->IsActive() && !card->IsHiding(); }, 5));
    EXPECT_TRUE(HasExitLine(*card)) << "a level of the campaign ends at the gate";
}

TEST_F(LessonTest, ClosingTheGameInTheMiddleOfALessonStartsItAfresh) {
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(StartOf("depot_1"));
    TapAway();
    // After one bubble and no win, the restart must bring the first training level back from its
    // beginning, which the helper below relies on.
    ASSERT_TRUE(Reboot());
    PassFirstLesson();
    PassSecondLesson();
    PassThirdLessonsFirstStep();
    TapAway();
    // Two won levels survive this restart and the third lesson's steps do not: play resumes in
    // `depot_3` with its first bubble.
    ASSERT_TRUE(Reboot());

    ASSERT_TRUE(StartOf("depot_3"));
    EXPECT_FALSE(Saved::CanShowTopUi->Value());
    EXPECT_EQ(Bubble(), "A chain can turn, and go from corner to corner.");
    TapAway();
    Chain({{1, 1}, {1, 2}, {2, 2}, {3, 1}});
    EXPECT_TRUE(RunUntil([] { return Bubble() == "Uh-oh, here come more! New robots drop in from above."; }));
}

TEST_F(LessonTest, AHeroWhoFallsWhileTheRobotsComeInMeetsTheLessonAgainFromItsStart) {
    ASSERT_TRUE(Boot());
    PassFirstLesson();
    PassSecondLesson();
    ASSERT_TRUE(StartOf("depot_3"));
    TapAway();
    Chain({{1, 1}, {1, 2}, {2, 2}, {3, 1}});
    // The lesson is waiting to bring the robots in.
    Hero().GetHealthController().HealthVitality()->SetCurrentValue(0);
    ASSERT_TRUE(RunUntil([] { return TheLevel().IsLevelFinished(); }));
    // Time passes so that a lesson step still waiting would speak; an ended level has to leave the
    // bubbles empty.
    Run(3);
    EXPECT_EQ(Bubble(), "");
    // A loss leaves the lesson to be given again.
    EXPECT_TRUE(IsAvailable("lesson_store"));

    GameStateManager::SpecificInstance<LocalGameStateManager>()->ShowTransition(GameState::Game);
    ASSERT_TRUE(RunUntil([] { return LevelName() == "depot_3" && !TheLevel().IsLevelFinished(); }));
    ASSERT_TRUE(StartOf("depot_3"));
    EXPECT_EQ(Bubble(), "A chain can turn, and go from corner to corner.");
    TapAway();
    Chain({{1, 1}, {1, 2}, {2, 2}, {3, 1}});
    EXPECT_TRUE(RunUntil([] { return Bubble() == "Uh-oh, here come more! New robots drop in from above."; }));
}

} // namespace
} // namespace game
