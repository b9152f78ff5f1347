#pragma once

#include "tools/bake/step.h"

namespace Bake {

/// Joins the tables, levels and texts into the built-in resources, and into the storage tree that the server serves.
/// Nothing is written unless every source can be read. Returns the number of files written.
int BakeContent(const Folders& folders);

}  // namespace Bake
