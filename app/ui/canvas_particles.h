#pragma once

#include <string>
#include <vector>

#include "app/ui/contracts/i_canvas_particle_behaviour.h"
#include "engine/scene/component.h"

namespace Vantor {

/// Marks where one particle template appears, and how it is tuned.
struct CanvasParticleData final : Component {
    std::string prefabName;
    Color startColor;
    Vec2 startDelay{0};     ///< least and most
    Vec2 startLifetime{1};  ///< least and most
    Vec3 scale{1};
    float orbitalVelocity = 0;  ///< degrees a second

    void Members(MemberVisitor& member) override;
};

/// Spawns an emitter for each `CanvasParticleData` below it.
class CanvasParticleBehaviour final : public Component, public ICanvasParticleBehaviour {
public:
    void Init(PrefabService& prefabService) override;
    void Clear() override;

private:
    PrefabService* prefabService_ = nullptr;
    std::vector<Node> particles_;
};

}  // namespace Vantor
