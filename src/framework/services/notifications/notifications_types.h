/*
 * Declares the registration call for the notification types, with the registry only
 * forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterNotificationsTypes(engine::TypeRegistry& types);

} // namespace framework
