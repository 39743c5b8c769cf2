#pragma once

namespace engine {
class TypeRegistry;
}

namespace framework {

void RegisterToastTypes(engine::TypeRegistry& types);

} // namespace framework
