#pragma once

#include "shared/event.h"
#include "shared/lifetime.h"
#include "shared/point.h"
#include "shared/task.h"

namespace Jastrel::Gameplay {

using namespace Shared;

}  // namespace Jastrel::Gameplay
