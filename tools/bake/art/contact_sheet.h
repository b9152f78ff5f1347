#pragma once

#include <string>

#include "tools/bake/art/catalogue.h"
#include "tools/bake/art/image.h"

namespace Bake {

struct SheetOptions {
    int cell = 0;       ///< Pixels to a board cell; 0 draws each sprite at its own scale.
    bool grey = false;  ///< Shows whether shapes and marks tell things apart without their colour.
    std::string match;  ///< Only sprites that have this text in a name or in the path of their drawing.
};

/// The atlas's sprites on asphalt, each above its name.
Image DrawContactSheet(const Atlas& atlas, const SheetOptions& options);

}  // namespace Bake
