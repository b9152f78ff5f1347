#pragma once

#include "app/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

/// The map's segments are the templates in "MapSegments/", in the order of their names, repeated without end.
class IMapFactoryService {
public:
    virtual ~IMapFactoryService() = default;

    virtual Node Create(int index) = 0;
    /// A shared inactive instance, for reading where the segment's buttons are.
    virtual Node GetMap(int index) = 0;
};

}  // namespace Vantor
