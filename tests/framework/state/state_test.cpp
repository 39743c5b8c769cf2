/*
 * Checks how a change of game state spreads: GameStateManager runs the callback registered for the
 * pair of states, then raises its events, and views that follow a state show or hide themselves. A
 * view shows one step late and puts its spawn root into the shared GameContainer while it is
 * shown. Fog blending is tested here too.
 */
#include "framework/state/game_container.h"
#include "framework/state/game_state_entity.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using StateTest = FrameworkTest;

struct MenuView : GameStateEntity<MenuView> {
    // Only the base is described, since the settings read from JSON, such as gameState, belong to
    // it.
    BOOST_DESCRIBE_CLASS(MenuView, (GameStateEntity<MenuView>), (), (), ())
};

TEST_F(StateTest, AChangeRunsTheFirstCallbackOfItsPairAndThenTheEvents) {
    Ref<GameStateManager> states = GameStateManager::Instance();
    states->SetGameState(GameState::Menu);
    // The new state comes first and the previous one second. Going from Menu to Game therefore
    // skips this Shop entry and runs the first of the two Menu entries.
    states->RegisterState(GameState::Game, GameState::Shop, Note("shop "));
    states->RegisterState(GameState::Game, GameState::Menu, Note("first "));
    states->RegisterState(GameState::Game, GameState::Menu, Note("second "));
    states->OnConditionRefresh.Add(Note("refresh"));
    states->OnGameStateChanged.Add(Note("changed "));
    states->SetGameState(GameState::Game);
    // Setting the current state again is no change: nothing is traced and the previous state stays
    // Menu.
    states->SetGameState(GameState::Game);
    EXPECT_EQ(TakeTrace(), "first changed refresh");
    EXPECT_EQ(states->PrevState(), GameState::Menu);
}

TEST_F(StateTest, AViewShowsLateAndOnlyIfItsStateStillHolds) {
    // The type must be registered before the JSON that names it is spawned.
    Service<TypeRegistry>().Add<MenuView>();
    Ref<MenuView> view = SpawnAs<MenuView>(R"({"children": {"Root": {"Camera": {}}}, "MenuView": {
        "gameState": "Menu", "stateObject": "@Root",
        "gameStateEntityInfo": {"applyInfo": ["Camera", "SpawnRoot"], "camera": "@Root", "spawnRoot": "@Root"}}})");
    view->CreateInitializeEntity();
    Ref<GameStateManager> states = GameStateManager::Instance();
    states->SetGameState(GameState::Menu);
    // Menu is left before the step that would show the view, so the view must stay hidden.
    states->SetGameState(GameState::Game);
    Step();
    states->SetGameState(GameState::Menu);
    EXPECT_FALSE(view->IsActive());
    Step();
    EXPECT_TRUE(GameContainer::Instance()->DefaultSpawnObjectsRoot()->IsActiveSelf());
    EXPECT_FALSE(GameContainer::Instance()->MainCamera());
    // Hiding, unlike showing, takes effect at once, and it takes the spawn root back out of the
    // container.
    states->SetGameState(GameState::Game);
    EXPECT_FALSE(view->IsActive() || GameContainer::Instance()->DefaultSpawnObjectsRoot());
}

TEST_F(StateTest, FogBlendsOnlyWhileItStaysOn) {
    // Fog was off, so the 5 seconds are not used and the density is 1 at once. The next call
    // blends from 1 to 3 in one second and is at 2 halfway.
    RendererUtils::Apply({.IsFog = true, .Density = 1}, 5);
    RendererUtils::Apply({.IsFog = true, .Density = 3}, 1);
    Run(0.5f);
    EXPECT_NEAR(RendererUtils::CurrentFogConfiguration().Density, 2, 0.05f);
}

} // namespace
} // namespace framework
