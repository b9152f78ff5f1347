#pragma once

#include <string_view>

namespace Fuzz {

/// Gives bytes from outside to the code that reads them. It returns when they are accepted, or refused with that
/// code's own kind of error; any other exception is a fault, like a crash or a hang.
using Target = void (*)(std::string_view input);

/// Throws for an unknown name, with a list of the known ones.
Target FindTarget(std::string_view name);

}  // namespace Fuzz
