// The classes that content may name. Only the files that register classes need this header.
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/assets/class_ref.h"
#include "engine/assets/read.h"
#include "engine/assets/value_readers.h"
#include "engine/core/text_map.h"

namespace engine {

/// Reached as `Service<TypeRegistry>()`.
class TypeRegistry {
public:
    /// Makes the asset of a file that is not JSON, from its content path (without extension) and its text.
    using Loader = std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& text)>;

    /// Registers components, assets and parts under their class names. Each needs a field list of its own, which may
    /// be empty and must name its base. An abstract class is registered only when a ClassRef names it.
    template <class... T>
    void Add() {
        (AddAs<T>(TypeName<T>()), ...);
    }

    /// For an instance of a class template.
    template <std::derived_from<Object> T>
    void AddAs(std::string name) {
        static_assert(detail::Described<T>, "a registered class needs its own BOOST_DESCRIBE_CLASS");
        TypeInfo type{std::move(name), &typeid(T)};
        if constexpr (!std::is_abstract_v<T>) {
            type.create = [] { return std::shared_ptr<Object>(static_cast<Object*>(new T())); };
            type.read = [](const Node& node, Object& object) { Read(node, static_cast<T&>(object)); };
        }
        Insert(std::move(type));
    }

    /// `extension` is as in ".svg".
    void AddLoader(std::string extension, Loader loader);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    const std::map<std::string, Loader>& Loaders() const { return _loaders; }

private:
    void Insert(TypeInfo type);

    TextMap<TypeInfo> _byName;
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
    std::map<std::string, Loader> _loaders;
};

} // namespace engine
