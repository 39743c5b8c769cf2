// The fixture for tests of enemies on a drawn board.
#pragma once

#include <fmt/format.h>

#include "game/board/grid/spawner_controller.h"
#include "game/characters/kinds/enemy_implementation.h"
#include "support/board_test.h"

namespace game {

class EnemyTest : public BoardTest {
protected:
    using Cells = std::vector<Vector2Int>;
    using Rows = std::vector<std::string>;

    /// A board on which E is a robot with these attack states, given as the items of a JSON array, and Z is a fire.
    bool BoardWith(std::string_view states, std::vector<std::string> rows, std::string_view controllerFields = {}) {
        AddContent("Tests/Enemy.prefab",
                   fmt::format(R"({{"extends": "Characters/Robot", "Character": {{"implementation": {{
                       "attackController": {{{} "implementations": [{}]}}}}}}}})",
                               controllerFields, states));
        return Board(std::move(rows),
                     {.Legend = R"("E": {"places": "Tests/Enemy"}, "Z": {"places": "Characters/Fire"})"});
    }

    /// Puts a coin straight onto the cell, as loot that lands there in the middle of someone's move. Empty if the
    /// cell did not take it.
    Ref<Character> PutCoinOn(Vector2Int coords) {
        const Ref<Character> coin = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
            Load<Character>("Characters/Loot/Coin"), Cell(coords)->Root()->Position());
        return Finish(Cell(coords)->SetCharacter(coin)) ? coin : Ref<Character>();
    }

    static EnemyImplementation& EnemyAt(Vector2Int coords) {
        return *At(coords)->Implementation().As<EnemyImplementation>();
    }
    static AttackImplementation& StateAt(Vector2Int coords) {
        return *EnemyAt(coords).GetAttackController().CurrentAttack();
    }

    /// From the bottom row up.
    static Cells Marked() {
        Cells cells;
        for (const auto& [coords, tile] : Grid().Tiles())
            if (!tile->Highlights().empty())
                cells.push_back(coords);
        return cells;
    }

    static DamageInfo Hit(DamageType type, Ref<Character> owner = {}) {
        return {.Type = type, .Damage = 1, .Owner = std::move(owner)};
    }

    bool Finish(const Task& task) {
        return RunUntil([&] { return task.IsDone(); });
    }

    /// A board on which E is of that kind, Z is a fire, and the legend may say more.
    bool BoardOf(std::string_view kind, std::vector<std::string> rows, std::string_view legend = {}) {
        return Board(
            std::move(rows),
            {.Legend = fmt::format(R"("E": {{"places": "Characters/{}"}}, "Z": {{"places": "Characters/Fire"}}{}{})",
                                   kind, legend.empty() ? "" : ", ", legend)});
    }

    /// Gives the enemy its last state, which then warns.
    static void Warn(Vector2Int coords) {
        EnemyAt(coords).GetAttackController().SetAttackState(99);
        StateAt(coords).PreAttack();
    }
    bool Act(Vector2Int coords) { return Finish(EnemyAt(coords).Attack()); }

    static bool IsDrawnOnItsCell(Vector2Int coords) {
        return At(coords) &&
               glm::length(Vector2(At(coords)->WorldPosition() - Cell(coords)->Root()->Position())) < 0.01f;
    }

    /// Every living occupant stands where its cell says.
    static void ExpectEveryoneOnTheirCells() {
        for (const auto& [coords, tile] : Grid().Tiles())
            if (!tile->IsEmpty())
                EXPECT_EQ(tile->TileCharacter()->Coords(), coords);
    }
};

} // namespace game
