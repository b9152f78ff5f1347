#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// The area in which a world object can be tapped: a box, or a circle when it has a radius. Lengths are in the
/// node's own units.
class Collider : public Component {
public:
    bool Contains(Vec2 worldPoint) const;

    void Members(MemberVisitor& member) override;

private:
    Vec2 size_{1, 1};
    Vec2 offset_{0, 0};
    float radius_ = 0;
};

/// The active colliders under a world point, the nearest to the camera first.
std::vector<Ref<Collider>> OverlapPointAll(const Scene& scene, Vec2 worldPoint);
Ref<Collider> OverlapPoint(const Scene& scene, Vec2 worldPoint);

}  // namespace Engine
