#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class PrefabService;

/// A component that spawns particle templates over a canvas. Find it with `node.Peek<ICanvasParticleBehaviour>()`.
class ICanvasParticleBehaviour {
public:
    virtual ~ICanvasParticleBehaviour() = default;

    virtual void Init(PrefabService& prefabService) = 0;
    /// Gives back whatever `Init` spawned.
    virtual void Clear() = 0;
};

}  // namespace Vantor
