#pragma once

#include <string>

#include "tools/bake/art/catalogue.h"

namespace Bake {

/// The sprite's source as one self-contained document: shared definitions added, colours replaced, and elements of
/// the classes "only-TAG" and "not-TAG" hidden as its tags say.
std::string ComposeSvg(const Sprite& sprite);

}  // namespace Bake
