/*
 * Feeds keys to the platform's DeepLinks service and checks which rewards DeepLinkHandler grants
 * for them. The prefab added in the constructor maps keys to reward assets, and NotedReward writes
 * each collect and use into a list shared through the application. Tests empty that list as they
 * read it, so an expectation sees just what happened since the one before.
 */
#include "engine/assets/type_registry.h"
#include "engine/platform/deep_links.h"
#include "framework/services/deep_links/deep_link_handler.h"
#include "framework/services/services_test.h"

namespace framework {
namespace {

/// Notes each grant and each use, since the application started.
class NotedReward : public RewardSO {
public:
    static inline AppStatic<std::vector<std::string>> Notes;

    bool CanCollect() override { return true; }
    float RewardWeight() override { return 0; }
    std::string RewardType() override { return RewardTypes::None; }
    std::string Text() override { return Asset::Name(); }
    void Collect() override { Notes->push_back("collect " + Asset::Name()); }
    void UnCollect() override {}
    void Use() override { Notes->push_back("use " + Asset::Name()); }

    BOOST_DESCRIBE_CLASS(NotedReward, (RewardSO), (), (), ())
};

class DeepLinksTest : public ServicesTest {
protected:
    DeepLinksTest() {
        // The assets below name NotedReward as their class, so the type is registered anew at each
        // start, before a restarted application loads them.
        OnEveryStart([] { Service<TypeRegistry>().Add<NotedReward>(); });
        for (const char* name : {"first", "second", "kept"})
            AddContent(std::string("Test/Rewards/") + name + ".asset", R"({"class": "NotedReward"})");
        // Two entries share the key gift on purpose: the lookup has to settle on the first, and
        // the second reward must stay uncollected.
        AddContent("Prefabs/DeepLinkHandler.prefab", R"({"DeepLinkHandler": {"implementations": [
            {"class": "ResourceDeepLinkImplementation", "key": "gift", "reward": "Test/Rewards/first"},
            {"class": "ResourceDeepLinkImplementation", "key": "gift", "reward": "Test/Rewards/second"},
            {"class": "ResourceDeepLinkImplementation", "key": "quiet", "reward": "Test/Rewards/kept",
             "shouldUse": false}]}})");
    }
    static std::vector<std::string> TakeNotes() { return std::exchange(*NotedReward::Notes, {}); }
    static void Receive(const std::string& key) { Service<DeepLinks>().Receive(key); }
};

TEST_F(DeepLinksTest, AKeyGrantsItsFirstLinkOnceForGoodAlsoWhenItStartedTheGame) {
    // The key arrives before the handler exists, as when a link launches the game. Nothing is
    // granted until Instance creates the handler, which then takes up the waiting key.
    Receive("gift");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    DeepLinkHandler::Instance();
    EXPECT_THAT(TakeNotes(), ElementsAre("collect first", "use first"));
    EXPECT_TRUE(DeepLinkHandler::Instance()->GetImplementation("gift")->IsCollected());

    Receive("gift");
    Receive("unknown");
    Receive("");
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(Infos(), Contains(HasSubstr("DeepLinkHandler: the link gift was collected before")));

    Restart();
    DeepLinkHandler::Instance();
    // The collected state outlives the restart, so gift adds no note. The reward for quiet is
    // collected but not used, because its entry sets shouldUse to false.
    Receive("gift");
    Receive("quiet");
    EXPECT_THAT(TakeNotes(), ElementsAre("collect kept"));
    // Keys are matched with their case, and an unmatched one gives an empty reference.
    EXPECT_FALSE(DeepLinkHandler::Instance()->GetImplementation("Gift"));
}

TEST_F(DeepLinksTest, ALinkWithoutAKeyOrAReward) {
    AddContent("Test/NoKey.asset", R"({"class": "ResourceDeepLinkImplementation", "reward": "Test/Rewards/first"})");
    AddContent("Test/NoReward.asset", R"({"class": "ResourceDeepLinkImplementation", "key": "gift"})");
    // Both mistakes are reported when the asset is loaded, not later when a link arrives.
    EXPECT_THAT([] { Load<Asset>("Test/NoKey"); }, testing::ThrowsMessage<ContentError>(HasSubstr("needs a key")));
    EXPECT_THROW(Load<Asset>("Test/NoReward"), ContentError);
}

} // namespace
} // namespace framework
