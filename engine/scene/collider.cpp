/*
 * Finds the colliders under a world point by taking the point into each collider's own space, and
 * orders the hits by depth.
 */
#include "engine/scene/collider.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace Engine {

bool Collider::Contains(Vec2 worldPoint) const {
    const auto toLocal = GetNode().LocalToWorld().Inverse();
    // A transform without an inverse, such as a scale of 0, leaves no area to hit.
    if (!toLocal) return false;
    const Vec2 point = toLocal->Apply(worldPoint) - offset_;
    // A radius above 0 makes `size_` irrelevant. The default box reaches from -0.5 to 0.5 around
    // the offset.
    return radius_ > 0 ? glm::length(point) <= radius_ : Rect{size_ * -0.5f, size_ * 0.5f}.Contains(point);
}

void Collider::Members(MemberVisitor& member) {
    member("size", size_);
    member("offset", offset_);
    member("radius", radius_);
}

std::vector<Ref<Collider>> OverlapPointAll(const Scene& scene, Vec2 worldPoint) {
    std::vector<Ref<Collider>> hits;
    const auto nearer = [](const auto& a, const auto& b) {
        return a->GetNode().Position().z < b->GetNode().Position().z;
    };
    for (const Node root : scene.Roots()) {
        for (const auto& collider : root.GetAllInChildren<Collider>()) {
            if (!collider->ActiveAndEnabled() || !collider->Contains(worldPoint)) continue;
            // `upper_bound` inserts behind hits of equal z, so ties keep the order in which the
            // scene lists them; smaller z comes first.
            hits.insert(std::upper_bound(hits.begin(), hits.end(), collider, nearer), collider);
        }
    }
    return hits;
}

Ref<Collider> OverlapPoint(const Scene& scene, Vec2 worldPoint) {
    const auto hits = OverlapPointAll(scene, worldPoint);
    return hits.empty() ? Ref<Collider>() : hits.front();
}

}  // namespace Engine
