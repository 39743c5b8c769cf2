/*
 * Registers the notification category asset and the manager component with the type registry; the
 * registrars are not among them.
 */
#include "framework/services/notifications/notifications_types.h"

#include "engine/assets/type_registry.h"
#include "framework/services/notifications/notification_manager.h"

namespace framework {

void RegisterNotificationsTypes(TypeRegistry& types) {
    types.Add<NotificationData, NotificationManager>();
}

} // namespace framework
