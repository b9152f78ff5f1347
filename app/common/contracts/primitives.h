#pragma once

#include "app/common/model/primitives.h"
#include "engine/primitives.h"

namespace Vantor {

using namespace Engine;

}  // namespace Vantor
