/*
 * Declares the kinds of item, of which there is one.
 */
#pragma once

#include "app/common/model/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(ItemType, BuffLivesNoLimit);

}  // namespace Vantor
