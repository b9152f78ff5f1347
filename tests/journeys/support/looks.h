#pragma once

#include <filesystem>
#include <string_view>

#include "engine/platform/images.h"

namespace Vantor {

/// Holds a journey's picture, reduced to an eighth of each side, against the one kept in tests/journeys/looks/ under
/// the test's name and its own, and fails the test where a pixel has moved by more than a few levels in any channel.
/// With CARPOOL_UPDATE_LOOKS set it keeps the new picture instead, for a change that means to alter the look.
void ExpectLooksAsBefore(const Engine::IImageCodec& codec, std::string_view png, const std::filesystem::path& name);

}  // namespace Vantor
