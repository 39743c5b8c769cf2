// Local notifications: the categories authored as assets, and the manager that schedules them through the phone's
// notification service and passes on what that service reports.
#pragma once

#include "engine/core/date_time.h"
#include "framework/framework.h"

namespace framework {

struct NotificationInfo {
    std::string NotificationId, Title, Subtitle, Body, CategoryIdentifier, Data;
    bool ShowBadge = false;
    std::string ChannelName, ChannelDescription, LargeIconId, SmallIconId;
};

struct NotificationTimeInfo {
    DateTime FireDate;
    TimeSpan RepeatInterval;
    /// At least 1.
    int TimesToShowCount = 1;

    NotificationTimeInfo() = default;
    NotificationTimeInfo(DateTime fireDate, int timesToShowCount, TimeSpan repeatInterval)
        : FireDate(fireDate), RepeatInterval(repeatInterval), TimesToShowCount(std::max(timesToShowCount, 1)) {}
};

/// One category of notification.
class NotificationData : public Asset {
public:
    NotificationInfo GetInfo() const;

private:
    std::string _notificationId, _title, _subtitle, _body, _categoryIdentifier, _data;
    bool _showBadge = false;
    std::string _channelName, _channelDescription, _largeIconId, _smallIconId;

    BOOST_DESCRIBE_CLASS(NotificationData, (Asset), (), (),
                         (_notificationId, _title, _subtitle, _body, _categoryIdentifier, _data, _showBadge,
                          _channelName, _channelDescription, _largeIconId, _smallIconId))
};

struct NotificationDataProvider {
    std::vector<Required<NotificationData>> LocalCategories;
    /// Made from the categories when the manager is created.
    std::vector<NotificationInfo> LocalCategoriesInfo;

    BOOST_DESCRIBE_CLASS(NotificationDataProvider, (), (LocalCategories), (), ())
};

/// The phone's notification service.
class INotificationRegistrar : public Object {
public:
    /// With the category and the data of the notification that opened the game.
    Event<const std::string&, const std::string&> AppLaunchFromPushDetected;
    /// With those of a notification that came while the game ran.
    Event<const std::string&, const std::string&> RuntimePushDetected;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& time) = 0;
    virtual void ResetCategory(const std::string& categoryId) = 0;
    virtual void OnApplicationFocused(bool hasFocus) = 0;
    virtual void CheckAppLaunchFromPush() = 0;
};

/// Stands in where there is no notification service: it schedules nothing and says so.
class MockNotificationRegistrar : public INotificationRegistrar {
public:
    static constexpr const char* UnsupportedError = "NOTIFICATIONS WORK ONLY ON IOS AND ANDROID";

    /// Reports at once that no notification opened the game, and that none has come.
    void Initialize() override;
    void Dispose() override {}
    void RegisterNotification(const NotificationInfo& info, const NotificationTimeInfo& time) override;
    void ResetCategory(const std::string&) override {}
    void OnApplicationFocused(bool) override {}
    void CheckAppLaunchFromPush() override {}
};

class NotificationManager : public Component {
public:
    /// The first manager made, until it is destroyed.
    static inline AppStatic<Ref<NotificationManager>> I;

    Event<const std::string&, const std::string&> AppLaunchFromPushDetected;
    Event<const std::string&, const std::string&> RuntimePushDetected;

    const NotificationDataProvider& DataProvider() const { return _dataProvider; }

    /// A category that no asset defines is warned about, and an empty notification is scheduled.
    void RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo);
    void ClearPushCategoryData(const std::string& categoryId);
    void CheckAppLaunchFromPush();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenFocusChanged(bool hasFocus) override;
    void PassAppLaunch(const std::string& categoryId, const std::string& data);
    void PassRuntimePush(const std::string& categoryId, const std::string& data);

    NotificationDataProvider _dataProvider;
    Owned<INotificationRegistrar> _notificationRegistrar;

    BOOST_DESCRIBE_CLASS(NotificationManager, (Component), (), (), (_dataProvider))
};

} // namespace framework
