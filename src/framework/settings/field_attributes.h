// Notes for authoring tools about how to present an authored field and what it may hold. Play never reads them.
#pragma once

#include <functional>
#include <optional>
#include <typeindex>

#include <boost/describe.hpp>

#include "framework/framework.h"

namespace framework {

class FieldAttribute {
public:
    virtual ~FieldAttribute() = default;
};

/// A bool field drawn as a button that runs the object's method of that name.
class ButtonAttribute : public FieldAttribute {
public:
    explicit ButtonAttribute(std::string methodName) : MethodName(std::move(methodName)) {}

    std::string MethodName;
};

/// A text field that holds a generated identifier, after the prefix.
class GuidAttribute : public FieldAttribute {
public:
    explicit GuidAttribute(std::string prefix = {}) : Prefix(std::move(prefix)) {}

    std::string Prefix;
};

/// A note shown with the field; red unless another colour is given.
class InformationNoteAttribute : public FieldAttribute {
public:
    explicit InformationNoteAttribute(std::string text, float r = 1, float g = 0, float b = 0)
        : Text(std::move(text)), Color{r, g, b, 1} {}

    std::string Text;
    engine::Color Color;
};

/// A resource link whose asset is picked from the resource folders, among assets of that class.
class ResourceLinkAttribute : public FieldAttribute {
public:
    ResourceLinkAttribute() = default;
    explicit ResourceLinkAttribute(const std::type_info& resourceType) : ResourceType(resourceType) {}

    std::type_index ResourceType = typeid(Asset);
};

/// A field of one polymorphic object, or a list of them, of which the tools offer the concrete classes.
class SelectImplementationAttribute : public FieldAttribute {
public:
    explicit SelectImplementationAttribute(const std::type_info& fieldType) : FieldType(fieldType) {}

    std::type_index FieldType;
};

/// The same, for the tools' second kind of user interface.
class SelectImplementationUITKAttribute : public SelectImplementationAttribute {
public:
    using SelectImplementationAttribute::SelectImplementationAttribute;
};

/// A text field chosen from a list of allowed texts. The list can come from a class: from the public static constants
/// that it describes, or from one of its described public static functions, which is asked again at each read.
class EnumAttribute : public FieldAttribute {
public:
    using List = std::optional<std::vector<std::string>>;

    /// The texts of T's public static constants, in the order that T describes them. Constants with no value, and
    /// statics that can change, are left out.
    template <class T>
    static EnumAttribute FromConstFields() {
        EnumAttribute attribute;
        attribute._listSourceClass = &ConstFields<T>;
        attribute._listForEnum = ConstFields<T>();
        return attribute;
    }

    /// The texts returned by T's public static function of that name. With no name, T's constants, computed only
    /// when the list is read.
    template <class T>
    static EnumAttribute FromMethod(std::string sourceMethodList) {
        EnumAttribute attribute;
        attribute._listSourceClass = &ConstFields<T>;
        attribute._listSourceMethod = std::move(sourceMethodList);
        if (!attribute._listSourceMethod.empty()) {
            attribute._callMethod = &CallMethod<T>;
            attribute._listForEnum = CallMethod<T>(attribute._listSourceMethod);
        }
        return attribute;
    }

    /// The text form of each value, empty for a value that is absent; no values leave the list unset.
    template <class V>
    explicit EnumAttribute(const std::vector<V>& list) {
        if (list.empty())
            return;
        std::vector<std::string> texts;
        for (const V& value : list)
            texts.push_back(TextOf(value).value_or(std::string()));
        _listForEnum = std::move(texts);
    }
    explicit EnumAttribute(std::vector<std::string> list) {
        if (!list.empty())
            _listForEnum = std::move(list);
    }

    /// Computed again first when the list comes from a class.
    const List& ListForEnum();

private:
    EnumAttribute() = default;

    template <class V>
    static std::optional<std::string> TextOf(const V& value) {
        if constexpr (std::is_pointer_v<V>) {
            if (!value)
                return std::nullopt;
            return std::string(value);
        } else if constexpr (requires { value.has_value(); }) {
            if (!value.has_value())
                return std::nullopt;
            return TextOf(*value);
        } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    template <class T>
    static List ConstFields() {
        std::vector<std::string> texts;
        boost::mp11::mp_for_each<
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_static>>(
            [&](auto member) {
                using Field = std::remove_pointer_t<decltype(member.pointer)>;
                if constexpr (std::is_const_v<Field>)
                    if (std::optional<std::string> text = TextOf(*member.pointer))
                        texts.push_back(std::move(*text));
            });
        return texts;
    }

    template <class T>
    static List CallMethod(std::string_view name) {
        List list;
        boost::mp11::mp_for_each<boost::describe::describe_members<
            T, boost::describe::mod_public | boost::describe::mod_static | boost::describe::mod_function>>(
            [&](auto member) {
                if constexpr (std::is_invocable_r_v<std::vector<std::string>, decltype(member.pointer)>)
                    if (name == member.name) {
                        std::vector<std::string> texts = member.pointer();
                        if (!texts.empty())
                            list = std::move(texts);
                    }
            });
        return list;
    }

    List _listForEnum;
    List (*_listSourceClass)() = nullptr;
    std::string _listSourceMethod;
    List (*_callMethod)(std::string_view) = nullptr;
};

} // namespace framework
