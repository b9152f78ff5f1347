#pragma once

#include "app/contracts/primitives.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Stretches a UI node over its parent, less a margin of five units.
void ResizeToFitParent(Node node);

/// Turns a world sprite into a UI image, so that a board object can stand in a popup.
void ReplaceSpriteWithImage(Node node);

/// Sets the world x and keeps the other two.
void SetPositionX(Node node, float x);

/// A new child "SafeAreaContainer" that keeps clear of notches and rounded corners.
Node GetSafeContainer(Node parent);

/// A UI node's box in screen pixels.
Rect GetScreenSpaceRect(Node node);

/// The width of the view, in world units.
inline float GetCameraWidth(Scene& scene) {
    return scene.GetCamera().ViewSize().x;
}

}  // namespace Vantor
