#include "framework/pool/default_pool.h"
#include "framework/pool/optimized_pool.h"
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
    Ref<SceneObject> root = Spawn(R"({"position": [1, 2], "scale": 3})");
};

TEST_F(PoolTest, TheObjectParkedLongestComesBackAsNew) {
    Ref<ParticleSystem> first = PoolUtils::GetFromPool(spark), second = PoolUtils::GetFromPool(spark);
    const Life life = first->CurrentLife();
    first->GetSceneObject().SetLocalScale(Vector3(9));
    PoolUtils::ReturnObject(first);
    PoolUtils::ReturnObject(second);
    EXPECT_FALSE(first->IsActiveAndEnabled());

    EXPECT_EQ(PoolUtils::GetFromPool(spark, root), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    EXPECT_FALSE(life);
    ExpectNear(first->Position(), {1, 2, 0});
    ExpectNear(first->GetSceneObject().LocalScale(), Vector3(2));
    EXPECT_EQ(PoolUtils::GetFromPool(first), first);
}

TEST_F(PoolTest, PreloadingFillsAsItsTypeSays) {
    PoolContainer& pool = DefaultPoolManager::Instance()->GetContainer(spark);
    pool.Initialize({PoolPreloadType::WhenEmpty, 4});
    pool.Initialize({PoolPreloadType::WhenEmpty, 10});
    EXPECT_EQ(pool.Count(), 4);
    pool.Initialize({PoolPreloadType::CountCheck, 10});
    EXPECT_EQ(pool.Count(), 10);
}

TEST_F(PoolTest, WhatWasDestroyedWhileParkedIsNotHandedOut) {
    Ref<ParticleSystem> parked = OptimizedPoolUtils::GetFromOptimizedPool(spark);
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
    Run(0.2f);
    spawned->FinishDestroy();
    EXPECT_EQ(DefaultPoolManager::Instance()->GetContainer(spark).Count(), 1);
}

TEST_F(PoolTest, ASourceInTheSceneIsCopiedBesideItselfAlsoInALaterLevel) {
    for (int level = 0; level < 2; ++level) {
        Ref<EffectSpawner> spawner = SpawnAs<EffectSpawner>(R"({
            "EffectSpawner": {"info": {"sourceEffect": "@Puff", "scaleMultiplier": 2}},
            "children": {"Puff": {"position": [5, 0], "ParticleSystem": {}}}})");
        spawner->Spawn()->DestroyEffectImmediate(false);
        Ref<ParticleSystem> copy = spawner->Spawn()->Effect;
        EXPECT_NE(copy, spawner->Info.SourceEffect);
        EXPECT_EQ(copy->GetSceneObject().Parent(), &spawner->GetSceneObject());
        ExpectNear(copy->Position(), {5, 0, 0});
        ExpectNear(copy->GetSceneObject().LocalScale(), Vector3(2));
        spawner->GetSceneObject().DestroyNow();
        Step();
    }
}

} // namespace
} // namespace framework
