#pragma once

#include <functional>

#include "app/foundation/input_button.h"

namespace Vantor {

class ICarViews;

/// Follows the touches on an object of the map, which needs a collider. One that lands on a bar or an icon in front of
/// the object is not a touch on it.
void ListenToTouches(LifetimeRef lifetime, Node object, std::function<void(InputButton::State)> handler);
/// The same, for clicks alone.
void ListenToClicks(LifetimeRef lifetime, Node object, std::function<void()> handler);
/// Whether the menu shows the map, and not another of its pages, which a tap left on the map's objects must not open.
bool IsMapTheCurrentPage(const ICarViews& views);

}  // namespace Vantor
