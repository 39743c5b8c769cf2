/*
 * Checks how each kind of singleton is found or made, and when it is replaced. A restart ends the
 * application and its instances, so a test can go through several ways of creation in turn, each
 * starting with nothing made yet.
 */
#include "framework/runtime/singleton.h"

#include "engine/assets/type_registry.h"
#include "support/engine_test.h"

namespace framework {
namespace {

struct Ledger : Singleton<Ledger> {
    // The object is not yet published while this runs, so Instance() is usable only from
    // PostInitialize on.
    void Initialize() override { steps += HasInstance() ? "published," : "initialize,"; }
    void PostInitialize() override { Instance()->steps += "post,"; }

    std::string steps;
};

struct Keeper : SingletonMonoBehaviour<Keeper> {
    void Initialize() override { ++initializations; }

    int mark = 0, initializations = 0;

    BOOST_DESCRIBE_CLASS(Keeper, (Component), (mark), (), ())
};

struct Missing : SingletonMonoBehaviourResource<Missing> {};
struct MissingAsset : ScriptableSingleton<MissingAsset> {};

class SingletonTest : public EngineTest {
protected:
    SingletonTest() {
        // Registered at each start, because the tests restart the application and then need the
        // type to build a Keeper from its prefab.
        OnEveryStart([] { Service<TypeRegistry>().Add<Keeper>(); });
    }
};

TEST_F(SingletonTest, APlainOneIsMadeOncePerApplication) {
    Ref<Ledger> first = Ledger::Instance();
    EXPECT_TRUE(first == Ledger::Instance());
    EXPECT_EQ(first->steps, "initialize,post,");
    Restart();
    EXPECT_FALSE(first);
    EXPECT_FALSE(Ledger::HasInstance());
}

TEST_F(SingletonTest, ANamedObjectComesBeforeTheTemplateAndThatBeforeABlank) {
    EXPECT_EQ(Keeper::Instance()->mark, 0);
    Restart();
    AddContent("Prefabs/Keeper.prefab", R"({"Keeper": {"mark": 1}})");
    EXPECT_EQ(Keeper::Instance()->mark, 1);
    Restart();
    // The prefab with mark 1 is still there, so 2 shows that the object in the scene wins.
    SceneObject::Create("Keeper")->AddComponent<Keeper>()->mark = 2;
    EXPECT_EQ(Keeper::Instance()->mark, 2);
}

TEST_F(SingletonTest, ASecondComponentTakesOverOnlyWhenTold) {
    Ref<Keeper> first = Keeper::Instance();
    Ref<Keeper> second = SceneObject::Create("Other")->AddComponent<Keeper>();
    EXPECT_TRUE(Keeper::Instance() == first);
    second->CreateInitializeEntity();
    Step();
    EXPECT_TRUE(Keeper::Instance() == second);
    EXPECT_EQ(second->initializations, 1);
    EXPECT_TRUE(first);
}

TEST_F(SingletonTest, MissingContentIsReportedAndNotRetried) {
    ExpectError("for singleton named Missing");
    ExpectError("Can't find resource of MissingAsset");
    EXPECT_FALSE(Missing::Instance());
    // The failed search counts as an instance although the pointer is null, which is what prevents
    // a second search. The missing asset differs: its Instance() still gives an object.
    EXPECT_TRUE(Missing::HasInstance());
    EXPECT_TRUE(MissingAsset::Instance());
}

} // namespace
} // namespace framework
