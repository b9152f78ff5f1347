#pragma once

#include "shared/storage/json_reader.h"

namespace Jastrel::Shared {

/// An object that follows the two trees down to where they differ: "<-" holds the left side, "->" the right.
/// It is empty when they are equal; the order of an object's keys does not count.
Json FindDiff(const Json& left, const Json& right);

}  // namespace Jastrel::Shared
