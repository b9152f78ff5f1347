#pragma once

#include "shared/core/event.h"
#include "shared/core/lifetime.h"
#include "shared/core/task.h"

namespace Engine {

using namespace Jastrel::Shared;

}  // namespace Engine
