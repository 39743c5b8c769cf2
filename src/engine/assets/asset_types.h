/*
 * Declares the call that teaches a TypeRegistry to load text files.
 */
#pragma once

namespace engine {

class TypeRegistry;

void RegisterAssetTypes(TypeRegistry& types);

} // namespace engine
