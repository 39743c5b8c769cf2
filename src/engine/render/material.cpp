/*
 * Maps the names of a material's values to member pointers, so that reading, writing and asking
 * for a name share one lookup.
 */
#include "engine/render/material.h"

namespace engine {

namespace {

using FloatField = float Material::*;

FloatField FindFloat(std::string_view name) {
    if (name == "_EmissionIntensity")
        return &Material::emissionIntensity;
    if (name == "_FillPhase")
        return &Material::fillPhase;
    return name == "_Arc1" ? &Material::arc : nullptr;
}

// For callers that need the field: a null member pointer must not be dereferenced, so an unknown
// name throws before SetFloat writes anything.
FloatField RequireFloat(std::string_view name) {
    if (const FloatField field = FindFloat(name))
        return field;
    throw std::invalid_argument(fmt::format("A material has no value named \"{}\"", name));
}

} // namespace

bool Material::HasFloat(std::string_view name) {
    return FindFloat(name) != nullptr;
}

float Material::GetFloat(std::string_view name) const {
    return this->*RequireFloat(name);
}

void Material::SetFloat(std::string_view name, float value) {
    this->*RequireFloat(name) = value;
}

} // namespace engine
