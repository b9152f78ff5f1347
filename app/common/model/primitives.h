#pragma once

#include "gameplay/level/primitives.h"

namespace Vantor {

using namespace Jastrel::Gameplay;
using namespace Jastrel::Shared;

}  // namespace Vantor
