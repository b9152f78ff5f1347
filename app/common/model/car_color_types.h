#pragma once

#include <string_view>

#include "app/common/model/primitives.h"
#include "engine/platform/geometry.h"
#include "gameplay/field/gameplay_prefab_utils.h"

namespace Vantor {

namespace CarColorTypes {

using namespace GamePlayCarColorTypes;

/// Both give transparent black when there is no colour.
Engine::Color GetSplashColorFromFieldColor(FieldColor color);
Engine::Color GetSplashColorFromAsset(std::string_view asset);

}  // namespace CarColorTypes

}  // namespace Vantor
