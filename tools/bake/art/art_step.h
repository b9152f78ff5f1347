#pragma once

#include "tools/bake/step.h"

namespace Bake {

/// Draws content/art into atlases/<atlas>_<n>.png and atlases/index.json, which docs/art.md describes.
/// Returns the number of atlases that had changed.
int BakeArt(const Folders& folders);

}  // namespace Bake
