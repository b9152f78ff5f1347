#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

/// The stretches of scenery in content/map, lowest first, repeated without end. A negative index throws.
class IMapFactoryService {
public:
    virtual ~IMapFactoryService() = default;

    virtual Node Create(int index, Node parent) = 0;
    /// The places of its level buttons, from its middle and in level order. There is at least one.
    virtual const std::vector<Vec2>& Buttons(int index) = 0;
};

}  // namespace Vantor
