#pragma once

#include "shared/event.h"
#include "shared/lifetime.h"
#include "shared/task.h"

namespace Engine {

using namespace Jastrel::Shared;

}  // namespace Engine
