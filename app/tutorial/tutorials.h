#pragma once

#include <memory>

#include "app/tutorial/contracts/i_tutorials.h"

namespace Vantor {

class ICarServices;
class ICarViews;

/// Gives each level that starts its tutorial, if it has one, and runs that after the intro.
std::unique_ptr<ITutorials> CreateTutorials(ICarViews& views, ICarServices& services);

}  // namespace Vantor
