#pragma once

#include "engine/platform/geometry.h"

namespace Engine {

/// A distance from each side of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const { return {rect.min + Min(), rect.max - Max()}; }
    bool operator==(const Insets&) const = default;
};

/// The upright box around a transformed rectangle.
inline Rect BoundsOf(const Rect& rect, const Affine& transform) {
    const Vec2 half = glm::abs(rect.Size()) * 0.5f;
    const Vec2 reach = glm::abs(transform.x) * half.x + glm::abs(transform.y) * half.y;
    const Vec2 center = transform.Apply(rect.Center());
    return {center - reach, center + reach};
}

}  // namespace Engine
