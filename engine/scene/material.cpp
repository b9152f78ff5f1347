/*
 * Stores every property as four numbers, whatever type it was set as, and gives the caller's
 * fallback for a missing one.
 */
#include "engine/scene/material.h"

namespace Engine {

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
    const auto found = values_.find(property);
    return found != values_.end() ? found->second : fallback;
}

float Material::GetFloat(std::string_view property, float fallback) const {
    // SetFloat fills all four parts with the number, so x is enough to read it back.
    return GetVector(property, Vec4(fallback)).x;
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    const Vec4 value = GetVector(property, {fallback.r, fallback.g, fallback.b, fallback.a});
    return {value.x, value.y, value.z, value.w};
}

void Material::SetVector(std::string_view property, Vec4 value) {
    // Looks up by view first, so a string is built only for a new property.
    if (const auto found = values_.find(property); found != values_.end()) {
        found->second = value;
    } else {
        values_.emplace(property, value);
    }
}

}  // namespace Engine
