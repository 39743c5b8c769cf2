/*
 * Turns the authored categories into plain infos, looks them up by category identifier and hands
 * them to a registrar, here the mock, which logs an error instead of scheduling. Reports travel
 * the other way: the registrar raises an event, a Pass method receives it, and the manager raises
 * its own event of the same name. The registrar exists from WhenCreated on, and the other calls
 * use it without a check.
 */
#include "framework/services/notifications/notification_manager.h"

#include "engine/core/log.h"

namespace framework {

NotificationInfo NotificationData::GetInfo() const {
    return {.NotificationId = _notificationId,
            .Title = _title,
            .Subtitle = _subtitle,
            .Body = _body,
            .CategoryIdentifier = _categoryIdentifier,
            .Data = _data,
            .ShowBadge = _showBadge,
            .ChannelName = _channelName,
            .ChannelDescription = _channelDescription,
            .LargeIconId = _largeIconId,
            .SmallIconId = _smallIconId};
}

void MockNotificationRegistrar::Initialize() {
    // Raised with empty strings, and only if somebody already listens, so handlers have to be
    // added before Initialize.
    if (!AppLaunchFromPushDetected.IsEmpty())
        AppLaunchFromPushDetected.Raise("", "");
    if (!RuntimePushDetected.IsEmpty())
        RuntimePushDetected.Raise("", "");
}

void MockNotificationRegistrar::RegisterNotification(const NotificationInfo&, const NotificationTimeInfo&) {
    LogError("{}", UnsupportedError);
}

void NotificationManager::WhenCreated() {
    // A second manager leaves the first in place but still builds its own infos and registrar.
    if (!*I)
        *I = this;
    // Cleared first so that the list holds one entry per category. The entries are copies, so a
    // later change to an asset does not reach them.
    _dataProvider.LocalCategoriesInfo.clear();
    for (const auto& category : _dataProvider.LocalCategories)
        _dataProvider.LocalCategoriesInfo.push_back(category->GetInfo());
    _notificationRegistrar = MakeOwned<MockNotificationRegistrar>();
    _notificationRegistrar->AdoptBy(*this);
    _notificationRegistrar->AppLaunchFromPushDetected.Add(this, &NotificationManager::PassAppLaunch);
    _notificationRegistrar->RuntimePushDetected.Add(this, &NotificationManager::PassRuntimePush);
    // Must follow the two subscriptions: the mock raises its events inside this call and would
    // otherwise skip them.
    _notificationRegistrar->Initialize();
}

void NotificationManager::WhenDestroyed() {
    // Only the manager that holds the slot empties it; destroying a second one leaves the first
    // reachable.
    if (*I == this)
        *I = {};
    if (_notificationRegistrar) {
        _notificationRegistrar->AppLaunchFromPushDetected.RemoveAll(this);
        _notificationRegistrar->RuntimePushDetected.RemoveAll(this);
        _notificationRegistrar->Dispose();
    }
}

void NotificationManager::WhenFocusChanged(bool hasFocus) {
    _notificationRegistrar->OnApplicationFocused(hasFocus);
}

void NotificationManager::RegisterNotification(const std::string& categoryId, const NotificationTimeInfo& timeInfo) {
    const auto& infos = _dataProvider.LocalCategoriesInfo;
    // Compares the identifier inside each info, not the asset's name or its NotificationId. If two
    // categories share an identifier, the first one listed is used.
    const auto found = std::ranges::find(infos, categoryId, &NotificationInfo::CategoryIdentifier);
    if (found == infos.end())
        LogWarning("Trying to find category: {} that doesn't exist in config", categoryId);
    _notificationRegistrar->RegisterNotification(found != infos.end() ? *found : NotificationInfo{}, timeInfo);
}

void NotificationManager::ClearPushCategoryData(const std::string& categoryId) {
    _notificationRegistrar->ResetCategory(categoryId);
}

void NotificationManager::CheckAppLaunchFromPush() {
    _notificationRegistrar->CheckAppLaunchFromPush();
}

void NotificationManager::PassAppLaunch(const std::string& categoryId, const std::string& data) {
    AppLaunchFromPushDetected.Raise(categoryId, data);
}

void NotificationManager::PassRuntimePush(const std::string& categoryId, const std::string& data) {
    RuntimePushDetected.Raise(categoryId, data);
}

} // namespace framework
