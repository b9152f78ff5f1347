#pragma once

#include "shared/core/event.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"
#include "shared/point.h"

namespace Jastrel::Gameplay {

using namespace Shared;

}  // namespace Jastrel::Gameplay
