/*
 * Keeps registered classes findable by name and by C++ type, and file loaders by extension.
 */
#include "engine/assets/type_registry.h"

namespace engine {

void TypeRegistry::AddLoader(std::string extension, Loader loader) {
    _loaders[std::move(extension)] = std::move(loader);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : &found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

void TypeRegistry::Insert(TypeInfo type) {
    // try_emplace keeps the first entry, so registering the same class again under one name leaves
    // it as it was.
    const TypeInfo& stored = _byName.try_emplace(type.name, type).first->second;
    if (*stored.type != *type.type)
        throw std::logic_error("two classes are registered as " + type.name);
    // This points into _byName, whose entries must therefore stay where they are.
    _byType[*stored.type] = &stored;
}

} // namespace engine
