#pragma once

#include "app/common/contracts/primitives.h"

namespace Engine {
class ComponentRegistry;
}

namespace Vantor {

/// Lets templates name the components of this folder.
void AddViewComponents(ComponentRegistry& components);

}  // namespace Vantor
