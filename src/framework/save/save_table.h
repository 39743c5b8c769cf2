#pragma once

#include <set>

#include "framework/save/save_forms.h"
#include "framework/save/tolmira_save.h"

namespace framework {

/// Enters a save-data class in the application's table. `fullName` names its file, and defaults to the class's name.
template <std::derived_from<TolmiraSaveData> T>
void AddSaveClass(std::string fullName = TypeName<T>());

namespace SaveForms {

template <class T>
void ForEachInstanceField(T& data, auto visit) {
    using namespace boost::describe;
    if constexpr (has_describe_members<T>::value) {
        ForEachMember<T, mod_any_access>(data, visit);
        [&]<template <class...> class List, class... Base>(List<Base...>) {
            (ForEachInstanceField<typename Base::type>(data, visit), ...);
        }(describe_bases<T, mod_any_access>());
    }
}

/// Of fields with the same name, only the first is saved.
template <class T>
void ForEachSavedField(TolmiraSaveData& data, auto visit) {
    using namespace boost::describe;
    std::set<std::string_view> names;
    auto visitFirst = [&](std::string_view name, auto& field) {
        if (names.insert(name).second)
            visit(name, field);
    };
    ForEachMember<T, mod_public | mod_static>(data, visitFirst);
    ForEachInstanceField(static_cast<T&>(data), visitFirst);
}

template <class T>
std::string WriteClass(TolmiraSaveData& data) {
    Writer out;
    out.Open('{');
    ForEachSavedField<T>(data, [&](std::string_view name, const auto& field) {
        out.Key(name);
        Write(out, field);
    });
    out.Close('}');
    return out.Result();
}

/// Returns what did not read, each as "field: why". A field that does not read keeps its value, and the others load.
template <class T>
std::vector<std::string> ReadClass(TolmiraSaveData& data, const Json& json) {
    Problems->clear();
    ForEachSavedField<T>(data, [&]<class Field>(std::string_view name, Field& field) {
        const Within within(name);
        try {
            if (const Json* member = json.Find(name); member && !member->IsNull())
                field = Convert<Field>(*member);
        } catch (const JsonError& error) {
            NoteProblem(error.what());
        }
    });
    return std::exchange(*Problems, {});
}

} // namespace SaveForms

template <std::derived_from<TolmiraSaveData> T>
void AddSaveClass(std::string fullName) {
    TolmiraSave::Classes->push_back({&typeid(T), std::move(fullName),
                                     [] { return std::shared_ptr<TolmiraSaveData>(std::make_shared<T>()); },
                                     &SaveForms::WriteClass<T>, &SaveForms::ReadClass<T>});
}

} // namespace framework
