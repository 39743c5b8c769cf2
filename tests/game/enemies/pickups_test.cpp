/*
 * Plays keys, chests, coins and a colour changer on one-row boards written as text, where a cell's
 * x is its place in the row and a digit after a letter is armour. A test lays the board, acts by
 * dragging, moving or hitting, waits for the returned task with Finish, then compares the text
 * that Picture draws. Free opens cells to dropped pieces, which is how a test steers where they
 * land or hop.
 */
#include "enemy_test.h"
#include "game/board/grid/spawner_controller.h"

namespace game {
namespace {

class PickupsTest : public EnemyTest {
protected:
    /// Puts a chest on the cell as the level's drop does, and returns the throw of its key.
    static Task DropChest(Vector2Int coords, int armour = 0) {
        const Ref<Character> chest = TheLevel().GetSpawnerController()->SpawnCharacterAtTile(
            Load<Character>("Characters/Chest"), Cell(coords)->Root()->Position());
        // A shut chest reads 0 instead of this number, and shows it once the chest opens.
        chest->SetMinimalSize(armour);
        Cell(coords)->SetCharacter(chest);
        // Handed back unfinished, so that a caller can act while the key is still in the air.
        return chest->ForceAttack();
    }

    static bool IsOpen(Vector2Int coords) { return At(coords)->Implementation()->Selectable(); }

    /// Lets loot and keys land on the cell, as on a board that refills.
    static void Free(Vector2Int coords) { Cell(coords)->ClearAllAddons(); }
};

TEST_F(PickupsTest, AChestIsOpenOnlyWhileItsKeyIsInTheChainOrOnceItIsSpent) {
    ASSERT_TRUE(Board({"H r K C2"}));
    const Ref<Character> chest = At({3, 0});
    // The 2 of C2 is held back while the chest is shut.
    EXPECT_EQ(chest->MinimalSize(), 0);
    ASSERT_TRUE(Finish(chest->TakeDamage(Hit(DamageType::Explosion))));
    ASSERT_TRUE(chest->IsAlive());

    Drag({{1, 0}, {2, 0}});
    EXPECT_TRUE(IsOpen({3, 0}));
    EXPECT_EQ(chest->MinimalSize(), 2);
    // Dragging back to x = 1 takes the key out of the chain, which shuts the chest again.
    Drag({{1, 0}});
    EXPECT_FALSE(IsOpen({3, 0}));
    EXPECT_EQ(chest->MinimalSize(), 0);

    ASSERT_TRUE(Move({{2, 0}}));
    EXPECT_EQ(Picture()[0], ". . H C");
    EXPECT_TRUE(IsOpen({3, 0}));
    EXPECT_EQ(chest->MinimalSize(), 2);
}

// C has no armour, so opening it in mid-chain is enough for the same move to take it.
TEST_F(PickupsTest, OneChainCanTakeTheKeyAndThenTheChest) {
    ASSERT_TRUE(Board({"H K C"}));
    ASSERT_TRUE(Move({{1, 0}, {2, 0}}));
    EXPECT_EQ(Picture()[0], ". . H");
}

TEST_F(PickupsTest, AKeyThatIsHitTwiceOpensItsChestOnce) {
    ASSERT_TRUE(Board({"H K C2"}));
    const Ref<Character> key = At({1, 0});
    int openings = 0;
    // Counts only changes to 2, the armour of C2; a second opening would make it 2 openings.
    At({2, 0})->OnMinimalSizeChanged.Add(&TheLevel(), [&](int size) { openings += size == 2; });
    const Task first = key->TakeDamage(Hit(DamageType::Explosion));
    // The second hit comes before the first one's task has been waited for.
    ASSERT_TRUE(Finish(WhenAll(first, key->TakeDamage(Hit(DamageType::Explosion)))));
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Picture()[0], "H . C");
    EXPECT_TRUE(IsOpen({2, 0}));
}

TEST_F(PickupsTest, AThrownKeyCannotDieInTheAirAndStrikesUntilItsCellIsFree) {
    ASSERT_TRUE(Board({"H . r . . r2"}));
    Free({2, 0});
    Free({5, 0});
    Ref<Character> spawned;
    // Keeps the latest spawn: the chest comes first and its key after it, so the key is what
    // remains when DropChest returns.
    TheLevel().GetSpawnerController()->OnCharacterSpawned.Add(&TheLevel(), [&](Ref<Character> it) { spawned = it; });
    const Task flight = DropChest({1, 0}, 4);
    const Ref<Character> key = spawned;
    key->TakeDamage(Hit(DamageType::Explosion));
    ASSERT_TRUE(Finish(flight));

    // The key took x = 5 from r2, so it struck until that armour was gone.
    EXPECT_EQ(Picture()[0], "H C r . . K");
    EXPECT_FALSE(key->IsImmortal());
    EXPECT_EQ(At({1, 0})->MinimalSize(), 0);
    key->SetSelected(true);
    EXPECT_EQ(At({1, 0})->MinimalSize(), 4);
}

TEST_F(PickupsTest, AKeyThatCannotClearItsTargetSettlesForAnyFreeCell) {
    ASSERT_TRUE(Board({"H . # . r99"}));
    Free({4, 0});
    ASSERT_TRUE(Finish(DropChest({1, 0})));
    EXPECT_EQ(Picture()[0], "H C . K r");
    EXPECT_FALSE(IsOpen({1, 0}));
}

// No cell is freed here, so the key has nowhere to land.
TEST_F(PickupsTest, AChestWithNoRoomForItsKeyOpensByItself) {
    ASSERT_TRUE(Board({"H . r"}));
    ASSERT_TRUE(Finish(DropChest({1, 0}, 3)));
    Step(2);
    EXPECT_EQ(Picture()[0], "H C r");
    EXPECT_TRUE(IsOpen({1, 0}));
    EXPECT_EQ(At({1, 0})->MinimalSize(), 3);
}

TEST_F(PickupsTest, LootHopsAwayFromItemsAndEnemiesAndCanStillBeCollected) {
    ASSERT_TRUE(Board({"H o . r"}));
    Free({2, 0});
    const Ref<Character> coin = At({1, 0});
    ASSERT_TRUE(Finish(coin->TakeDamage(Hit(DamageType::InventoryBomb, &Hero()))));
    EXPECT_EQ(Picture()[0], "H . o r");
    ASSERT_TRUE(Finish(coin->TakeDamage(At({3, 0})->CharacterDamageInfo())));
    ASSERT_TRUE(Finish(coin->Kill(At({3, 0})->CharacterDamageInfo())));
    EXPECT_EQ(Picture()[0], "H . o r");

    ASSERT_TRUE(Move({{1, 0}, {2, 0}}));
    EXPECT_EQ(Picture()[0], ". . H r");
}

TEST_F(PickupsTest, LootKeepsOffTheCellThatTheHeroHasJustCleared) {
    ASSERT_TRUE(Board({"H r g"}));
    Free({1, 0});
    ASSERT_EQ(Grid().GetRandomTileForLootDrop(), Cell({1, 0}));
    // Empty means that the handler did not run, which must not pass for a refusal.
    std::optional<bool> wasOffered;
    At({1, 0})->OnKilled.Add(&TheLevel(), [&](const Ref<IDamageable>&) {
        wasOffered = static_cast<bool>(Grid().GetRandomTileForLootDrop());
    });
    ASSERT_TRUE(Move({{1, 0}}));
    EXPECT_EQ(wasOffered, false);
}

TEST_F(PickupsTest, AReusedPieceThatDodgesAKillPaysNothing) {
    ASSERT_TRUE(Board({"H o r"}));
    const Ref<Character> coin = At({1, 0});
    // Leaves damage from an earlier life on the piece, then Dispose and Initialize reuse it.
    coin->GetHealthController().LastDamage = DamageInfo::Default();
    coin->Dispose();
    coin->Initialize();
    ASSERT_TRUE(Finish(coin->Kill(At({2, 0})->CharacterDamageInfo())));
    EXPECT_TRUE(coin->IsAlive());
    EXPECT_TRUE(TheLevel().IsAllRewardsFinished());
}

TEST_F(PickupsTest, AColourChangerDodgesShotsButNotBlows) {
    ASSERT_TRUE(Board({"H * . r"}));
    Free({2, 0});
    const Ref<Character> changer = At({1, 0});
    for (DamageType type : {DamageType::Shooting, DamageType::InventorySniper}) {
        ASSERT_TRUE(Finish(changer->TakeDamage(Hit(type))));
        // The first shot moves it from 1 to 2; the second leaves it there, as 1 was not freed.
        EXPECT_EQ(Picture()[0], "H . * r");
    }
    ASSERT_TRUE(Finish(changer->TakeDamage(Hit(DamageType::Default, At({3, 0})))));
    EXPECT_EQ(Picture()[0], "H . . r");
}

} // namespace
} // namespace game
