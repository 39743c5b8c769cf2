#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterSwitchablesTypes(engine::TypeRegistry& types);

} // namespace framework
