#include "framework/services/notifications/notification_manager.h"
#include "support/framework_test.h"

namespace framework {
namespace {

using testing::ElementsAre;

class NotificationsTest : public FrameworkTest {
protected:
    NotificationsTest() {
        AddContent("Test/Daily.asset", R"({"class": "NotificationData", "notificationId": "7", "title": "Come back",
            "body": "The robots are waiting", "categoryIdentifier": "daily", "showBadge": true})");
    }
    Ref<NotificationManager> SpawnManager() {
        return SpawnAs<NotificationManager>(
            R"({"NotificationManager": {"dataProvider": {"localCategories": ["Test/Daily"]}}})");
    }
};

TEST_F(NotificationsTest, TheFirstManagerIsTheOneAndTheStandInReportsNothingAtCreation) {
    const Ref<NotificationManager> first = SpawnManager();
    EXPECT_EQ(*NotificationManager::I, first);
    const NotificationInfo& info = first->DataProvider().LocalCategoriesInfo.at(0);
    EXPECT_EQ(info.CategoryIdentifier, "daily");
    EXPECT_EQ(info.Title, "Come back");
    EXPECT_TRUE(info.ShowBadge);

    // A later manager does not displace a living one, so the reference still points to the first.
    const Ref<NotificationManager> second = SpawnManager();
    EXPECT_EQ(*NotificationManager::I, first);

    // A manager that is gone gives way to the next one.
    first->GetSceneObject().Destroy();
    // The step lets the destruction be carried out before the next manager is spawned. The third
    // takes the place although the second is older and was not destroyed here.
    Step();
    const Ref<NotificationManager> third = SpawnManager();
    EXPECT_EQ(*NotificationManager::I, third);

    // The reference belongs to the running application: it is empty after a restart until a
    // manager is spawned again.
    Restart();
    EXPECT_FALSE(*NotificationManager::I);
    const Ref<NotificationManager> fourth = SpawnManager();
    EXPECT_EQ(*NotificationManager::I, fourth);
}

TEST_F(NotificationsTest, TheStandInsReportsReachTheManagersListeners) {
    // The manager is created when its object is first activated, so a listener can come before.
    const Ref<SceneObject> root = Spawn(R"({"active": false, "NotificationManager": {}})");
    const Ref<NotificationManager> manager = root->GetComponent<NotificationManager>();
    std::vector<std::string> heard;
    manager->AppLaunchFromPushDetected.Add(
        [&heard](const std::string& id, const std::string& data) { heard.push_back("launch '" + id + data + "'"); });
    manager->RuntimePushDetected.Add(
        [&heard](const std::string& id, const std::string& data) { heard.push_back("runtime '" + id + data + "'"); });
    // Activation delivers both reports at once, launch before runtime. Their id and data are
    // empty, which leaves just the quotes in the notes.
    root->SetActive(true);
    EXPECT_THAT(heard, ElementsAre("launch ''", "runtime ''"));
}

TEST_F(NotificationsTest, SchedulingIsRefusedByTheStandInAndAnUnknownCategoryIsWarnedAbout) {
    const Ref<NotificationManager> manager = SpawnManager();
    // The expected error is announced before the call that logs it.
    ExpectError("NOTIFICATIONS WORK ONLY ON IOS AND ANDROID");
    manager->RegisterNotification("daily", {});
    // A known category is refused with the error alone; the warning is kept for a category missing
    // from the config.
    EXPECT_THAT(Warnings(), testing::IsEmpty());
    manager->RegisterNotification("weekly", {});
    EXPECT_THAT(Warnings(), ElementsAre("Trying to find category: weekly that doesn't exist in config"));
    manager->ClearPushCategoryData("daily");
    manager->CheckAppLaunchFromPush();
}

TEST_F(NotificationsTest, ANotificationShowsAtLeastOnce) {
    // Counts below one are raised to one, so -1 and 0 are both stored as 1, while 3 stays 3.
    for (const auto& [times, stored] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {1, 1}, {3, 3}})
        EXPECT_EQ(NotificationTimeInfo(DateTime(2025, 1, 1), times, TimeSpan::FromHours(1)).TimesToShowCount, stored)
            << times;
}

} // namespace
} // namespace framework
