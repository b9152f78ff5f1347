#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/images.h"
#include "engine/scene/node.h"

namespace Vantor {

/// Holds a journey's picture, reduced to an eighth of each side, against the one kept in tests/journeys/looks/ under
/// the test's name and its own, and fails the test where a pixel has moved by more than a few levels in any channel.
/// With CARPOOL_UPDATE_LOOKS set it keeps the new picture instead, for a change that means to alter the look.
void ExpectLooksAsBefore(const Engine::IImageCodec& codec, std::string_view png, const std::filesystem::path& name);

/// Holds that every text below `root` that reaches into the window lies wholly in it and is translated: a key that
/// was not has an underscore. A text wholly outside belongs to a part scrolled away. `name` goes with each failure.
void ExpectTextsOnScreen(Engine::Node root, const Engine::Rect& window, std::string_view name);

}  // namespace Vantor
