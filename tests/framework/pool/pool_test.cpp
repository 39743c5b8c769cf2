/*
 * Checks the pools for scene objects and for plain ones, along with the effects and element rows
 * built on them. Objects are taken out, changed or given work, returned and taken again, and the
 * tests look at which object comes back and in what state. They also destroy parents and scopes
 * while objects are parked or in use, since pooled objects may outlive the level that used them.
 * Most share one particle prefab and one root object with an offset and a scale.
 */
#include "framework/pool/default_pool.h"
#include "framework/pool/optimized_pool.h"
#include "framework/pool/small_pools.h"
#include "framework/scene_kit/feedback/effects.h"
#include "support/framework_test.h"

namespace framework {
namespace {

class PoolTest : public FrameworkTest {
protected:
    PoolTest() {
        AddContent("Spark.prefab", R"({"scale": 2, "ParticleSystem": {}})");
        spark = Load<ParticleSystem>("Spark");
    }

    Ref<ParticleSystem> spark;
    // Spawned by its initializer, so it exists before the constructor body loads the prefab.
    Ref<SceneObject> root = Spawn(R"({"position": [1, 2], "scale": 3})");
};

TEST_F(PoolTest, TheObjectParkedLongestComesBackAsNew) {
    Ref<ParticleSystem> first = PoolUtils::GetFromPool(spark), second = PoolUtils::GetFromPool(spark);
    // Stands for this one use of the object. Returning it ends the life, and it stays ended when
    // the same object is handed out again.
    const Life life = first->CurrentLife();
    first->GetSceneObject().SetLocalScale(Vector3(9));
    PoolUtils::ReturnObject(first);
    PoolUtils::ReturnObject(second);
    EXPECT_FALSE(first->IsActiveAndEnabled());

    // The pool is a queue: first was returned before second, so it comes out first. Position is
    // taken from the root and the scale of 9 is undone to the prefab's 2.
    EXPECT_EQ(PoolUtils::GetFromPool(spark, root), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_FALSE(life);
    ExpectNear(first->Position(), {1, 2, 0});
    ExpectNear(first->GetSceneObject().LocalScale(), Vector3(2));
    // Asking with an object that came from the pool gives back that object, even though second is
    // still parked.
    EXPECT_EQ(PoolUtils::GetFromPool(first), first);
}

TEST_F(PoolTest, PreloadingFillsAsItsTypeSays) {
    PoolContainer& pool = DefaultPoolManager::Instance()->GetContainer(spark);
    pool.Initialize({PoolPreloadType::WhenEmpty, 4});
    // The pool already holds 4, so WhenEmpty does nothing here. CountCheck below compares the
    // count and adds the missing 6.
    pool.Initialize({PoolPreloadType::WhenEmpty, 10});
    EXPECT_EQ(pool.Count(), 4);
    pool.Initialize({PoolPreloadType::CountCheck, 10});
    EXPECT_EQ(pool.Count(), 10);
}

TEST_F(PoolTest, WhatWasDestroyedWhileParkedIsNotHandedOut) {
    Ref<ParticleSystem> parked = OptimizedPoolUtils::GetFromOptimizedPool(spark);
    // Placed below root so that destroying root takes the parked object with it. The pool then has
    // to pass over the dead entry and create another.
    parked->GetSceneObject().SetParent(root);
    PoolUtils::ReturnObject(parked, PoolType::Optimized);
    root->DestroyNow();
    EXPECT_TRUE(OptimizedPoolUtils::GetFromOptimizedPool(spark));
}

TEST_F(PoolTest, AnEffectReturnsOnceAndCanOutliveItsSpawner) {
    auto spawned = EffectsUtils::Spawn({.SourceEffect = spark, .UseSourceTransform = false, .LifeTime = 1}, root);
    root->DestroyNow();
    Run(0.9f);
    EXPECT_TRUE(spawned->Effect->IsActiveAndEnabled());
    ExpectNear(spawned->Effect->Position(), {1, 2, 0});
    // Now at 1.1 seconds, past the lifetime of 1, so the effect has returned by itself.
    // FinishDestroy must not park it again, which would make the count 2.
    Run(0.2f);
    spawned->FinishDestroy();
    EXPECT_EQ(DefaultPoolManager::Instance()->GetContainer(spark).Count(), 1);
}

TEST_F(PoolTest, ASourceInTheSceneIsCopiedBesideItselfAlsoInALaterLevel) {
    for (int level = 0; level < 2; ++level) {
        Ref<EffectSpawner> spawner = SpawnAs<EffectSpawner>(R"({
            "EffectSpawner": {"info": {"sourceEffect": "@Puff", "scaleMultiplier": 2}},
            "children": {"Puff": {"position": [5, 0], "ParticleSystem": {}}}})");
        // The first effect is sent back at once, so the second spawn can reuse it. Its scale must
        // still be 2, not 4 from applying the multiplier twice.
        spawner->Spawn()->DestroyEffectImmediate(false);
        Ref<ParticleSystem> copy = spawner->Spawn()->Effect;
        EXPECT_NE(copy, spawner->Info.SourceEffect);
        EXPECT_EQ(copy->GetSceneObject().Parent(), &spawner->GetSceneObject());
        ExpectNear(copy->Position(), {5, 0, 0});
        ExpectNear(copy->GetSceneObject().LocalScale(), Vector3(2));
        // Destroys the source along with its spawner, so the second round shows that nothing left
        // from the first one gets in the way.
        spawner->GetSceneObject().DestroyNow();
        Step();
    }
}

struct Fuse : Component {
    // The callback is taken by value, so the coroutine keeps its own copy over the delay.
    Task Burn(Action onEnd) {
        co_await Delay(1);
        onEnd();
    }
    BOOST_DESCRIBE_CLASS(Fuse, (Component), (), (), ())
};

TEST_F(PoolTest, AReusedObjectWorksInTheScopeOfItsNewParent) {
    Service<TypeRegistry>().Add<Fuse>();
    AddContent("Fuse.prefab", R"({"Fuse": {}})");
    Ref<SceneObject> nextLevel = Spawn("{}");
    root->OpenScope();
    nextLevel->OpenScope();
    Ref<Fuse> fuse = PoolUtils::GetFromPool(Load<Fuse>("Fuse"), root);
    fuse->Burn(Note("first level "));
    // Returning the object drops the first burn, which is still waiting, so "first level" must
    // never reach the trace.
    PoolUtils::ReturnObject(fuse);
    ASSERT_EQ(PoolUtils::GetFromPool(Load<Fuse>("Fuse"), nextLevel), fuse);
    fuse->Burn(Note("next level"));
    // If the reused object were still tied to the scope of root, this would stop the second burn
    // too.
    root->DestroyNow();
    Run(1.1f);
    EXPECT_EQ(TakeTrace(), "next level");
}

struct OptimizedPoolHolder : Component {
    OptimizedPoolConfig config;
    BOOST_DESCRIBE_CLASS(OptimizedPoolHolder, (Component), (config), (), ())
};

TEST_F(PoolTest, TheOptimizedPoolParksUnderItsConfiguredParentAndClearsByType) {
    Service<TypeRegistry>().Add<OptimizedPoolHolder>();
    Ref<OptimizedPoolHolder> holder = SpawnAs<OptimizedPoolHolder>(R"({"children": {"Yard": {}},
        "OptimizedPoolHolder": {"config": {"datas": [
            {"type": "InGameUi", "defaultTransform": "@Yard", "returnCoordinates": [50, 0]}]}}})");
    // Built from the holder's config instead of using the shared instance, so the test controls
    // each type's parent and return position.
    OptimizedPoolManager pools(holder->config);
    Ref<ParticleSystem> copy = pools.GetFromPool(spark, {}, {}, OptimizedPoolTargetType::InGameUi);
    pools.ReturnObject(copy);
    // Clears another type, so the copy must survive and still be parked under Yard at 50, 0.
    pools.ClearContainer(OptimizedPoolTargetType::Default);
    Step();
    EXPECT_EQ(copy->GetSceneObject().Parent()->Name(), "Yard");
    ExpectNear(copy->Position(), {50, 0, 0});
    pools.ClearContainer(OptimizedPoolTargetType::InGameUi);
    Step();
    EXPECT_FALSE(copy);
}

struct SparkRow : ElementsCreator<ParticleSystem> {
    BOOST_DESCRIBE_CLASS(SparkRow, (ElementsCreator<ParticleSystem>), (), (), ())
};

TEST_F(PoolTest, ARowCreatesWhatIsMissingAndShowsTheFirstFew) {
    Service<TypeRegistry>().Add<SparkRow>();
    Ref<SparkRow> row = SpawnAs<SparkRow>(R"({"SparkRow": {"elementPrefab": "Spark"}})");
    // Going from 3 to 1 hides two elements and keeps them, and 4 then creates only one more. A
    // negative count shows none, as 0 would.
    for (auto [count, expected] : {std::pair(3, "xxx"), {1, "x.."}, {4, "xxxx"}, {-1, "...."}}) {
        row->Refresh(count);
        std::string shown;
        for (const Ref<ParticleSystem>& element : row->CreatedElements())
            shown += element->IsActiveAndEnabled() ? 'x' : '.';
        EXPECT_EQ(shown, expected);
    }
}

struct Token : IPoolEntity {
    void SwitchPoolObjectActivity(bool isActive) override { isOut = isActive; }
    bool isOut = false;
};

TEST_F(PoolTest, ThePlainObjectReturnedLastComesBackFirst) {
    auto pool = SystemObjectsPool<Token>::Instance();
    std::unique_ptr<Token> first = pool->GetObject(), second = pool->GetObject();
    // A plain pointer, because the owner is moved into the pool below. It stays valid while the
    // pool keeps the object.
    const Token* last = second.get();
    pool->ReturnObject(std::move(first));
    pool->ReturnObject(std::move(second));
    EXPECT_FALSE(last->isOut);
    // Unlike the scene pool, this one works as a stack. Reusing the last token keeps the number
    // created at 2.
    const std::unique_ptr<Token> again = pool->GetObject();
    EXPECT_EQ(again.get(), last);
    EXPECT_TRUE(again->isOut);
    EXPECT_EQ(pool->Created(), 2);
}

} // namespace
} // namespace framework
