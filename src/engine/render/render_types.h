/*
 * Lets a caller register the render types without including their headers.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

} // namespace engine
