#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/geometry.h"

namespace Engine {

/// A named bag of numbers that changes how a drawable looks. The draw list knows the properties in
/// `MaterialProperty`; any other is only kept.
class Material {
public:
    explicit Material(std::string name = {}) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool Has(std::string_view property) const { return values_.contains(property); }

    Vec4 GetVector(std::string_view property, Vec4 fallback = Vec4(0)) const;
    float GetFloat(std::string_view property, float fallback = 0) const;
    Color GetColor(std::string_view property, Color fallback = {}) const;
    void SetVector(std::string_view property, Vec4 value);
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetColor(std::string_view property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }

private:
    std::string name_;
    std::map<std::string, Vec4, std::less<>> values_;
};

namespace MaterialProperty {
/// Only what lies between these fractions of the viewport shows.
inline constexpr std::string_view kMinX = "_MinX";
inline constexpr std::string_view kMaxX = "_MaxX";
inline constexpr std::string_view kMinY = "_MinY";
inline constexpr std::string_view kMaxY = "_MaxY";
/// Dimming: the opacity, and a clear spot around a world point (FLT_MAX for none) with its radius in world units.
inline constexpr std::string_view kMaxAlpha = "_MaxAlpha";
inline constexpr std::string_view kFadeOrigin = "_FadeOrigin";
inline constexpr std::string_view kFadeRadius = "_FadeRadius";
/// A glow: the picture is added to itself this strongly, in this colour.
inline constexpr std::string_view kBloomAmount = "_BloomAmount";
inline constexpr std::string_view kBloomColor = "_Color";
/// A lean: how far x moves for each unit of y.
inline constexpr std::string_view kSkew = "_Horizontal";
}  // namespace MaterialProperty

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace Engine
