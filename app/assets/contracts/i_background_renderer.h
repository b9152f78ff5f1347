#pragma once

#include "app/common/contracts/primitives.h"
#include "engine/render/drawable.h"

namespace Vantor {

/// Holds the node that the board's background tiles are under, so that a tutorial can lift them all.
class IBackgroundRenderer {
public:
    virtual ~IBackgroundRenderer() = default;

    /// A new container, which is the caller's to destroy.
    virtual Node CreateBackgroundObject() = 0;
    /// Does nothing while there is no container.
    virtual void SetSortingLayer(SortingLayer layer) = 0;
};

}  // namespace Vantor
