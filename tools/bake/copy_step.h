#pragma once

#include "tools/bake/step.h"

namespace Bake {

/// Mirrors the content that the game reads as it is written, and removes copies whose source has gone.
/// Returns the number of files written.
int CopyRuntimeFiles(const Folders& folders);

}  // namespace Bake
