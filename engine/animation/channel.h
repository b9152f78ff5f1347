#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/property.h"

namespace Engine {

/// One to four numbers of a node that a tween or a clip drives. Harmless once the node is gone.
class Channel {
public:
    enum class Kind { World, Local, Anchored, Offset, Size, Scale, Angles, Active, Member };

    Channel() = default;
    /// `count` axes of a part of the node's transform, beginning with `firstAxis`.
    Channel(Node node, Kind kind, int firstAxis, int count)
        : node_(node), kind_(kind), firstAxis_(firstAxis), count_(count) {}

    /// A name from docs/animation.md ("scale", "moveY"), or a member of one of the node's components.
    static std::optional<Channel> Find(Node node, std::string_view name);

    Node GetNode() const { return node_; }
    const Property& Member() const { return member_; }

    /// The numbers fill the vector from its start; true is 1.
    Vec4 Get() const;
    void Set(Vec4 value);

private:
    Vec3 Whole() const;
    void SetWhole(Vec3 value);
    Vec2 Place() const;
    void SetPlace(Vec2 place) const;
    Vec2 Home() const;

    Node node_;
    Kind kind_ = Kind::Local;
    int firstAxis_ = 0;
    int count_ = 0;
    Property member_;
    /// For an offset: where the node would be without it, and where it was last put.
    Vec2 home_{0};
    Vec2 placed_{0};
};

}  // namespace Engine
