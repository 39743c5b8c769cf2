/*
 * Declares the joystick types' registration call, with the registry only forward-declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterJoystickTypes(engine::TypeRegistry& types);

} // namespace framework
