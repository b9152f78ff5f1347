#pragma once

#include "gameplay/board/life_cycle.h"
#include "gameplay/level/primitives.h"

namespace Jastrel::Gameplay {

enum class StarType { FIRST, SECOND, THIRD };

/// Turns the score into stars.
class IStarController : public Destroyable {
public:
    /// Carries the fill of the star bar, from 0 to 1.
    virtual Event<float>& OnProgressChanged() = 0;

    /// Raised once per star, just before StarCount includes it.
    virtual Event<StarType>& OnStarActivated() = 0;

    /// Back to 0 after Destroy.
    virtual int StarCount() const = 0;
};

}  // namespace Jastrel::Gameplay
