#include "framework/framework_types.h"

namespace framework {

void RegisterFrameworkTypes([[maybe_unused]] engine::TypeRegistry& types) {}

} // namespace framework
