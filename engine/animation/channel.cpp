/*
 * Reads and writes a part of a node through one shape, a vector of up to four numbers. `Find`
 * looks for a name among the transform channels and then among the members of the node's
 * components. `Get` and `Set` pass members straight to `Read` and `Write`; for the transform they
 * go through the whole property and pick out their axes. An offset also remembers where it last
 * put the node, so that it can tell its own moves from those of others.
 */
#include "engine/animation/channel.h"

#include <cmath>

namespace Engine {
namespace {

using Kind = Channel::Kind;

// The axes count within the whole property: "rotation" is one number taken from axis 2, "moveY"
// one taken from axis 1. These names are searched first, so a component's member with the same
// name is not reached by it.
constexpr struct {
    std::string_view name;
    Kind kind;
    int firstAxis;
    int count;
} kTransformChannels[] = {
    {"position", Kind::Anchored, 0, 2}, {"x", Kind::Anchored, 0, 1},       {"y", Kind::Anchored, 1, 1},
    {"move", Kind::Offset, 0, 2},       {"moveX", Kind::Offset, 0, 1},     {"moveY", Kind::Offset, 1, 1},
    {"scale", Kind::Scale, 0, 2},       {"scaleX", Kind::Scale, 0, 1},     {"scaleY", Kind::Scale, 1, 1},
    {"sizeDelta", Kind::Size, 0, 2},    {"width", Kind::Size, 0, 1},       {"height", Kind::Size, 1, 1},
    {"rotation", Kind::Angles, 2, 1},   {"rotationX", Kind::Angles, 0, 1}, {"rotationY", Kind::Angles, 1, 1},
    {"z", Kind::Local, 2, 1},           {"active", Kind::Active, 0, 1},
};

Vec4 Read(const Property& member) {
    // A single number fills all four places of the vector, though `Write` takes only the first one
    // back.
    if (member.Is<float>()) return Vec4(member.Get<float>());
    if (member.Is<int>()) return Vec4(static_cast<float>(member.Get<int>()));
    if (member.Is<bool>()) return Vec4(member.Get<bool>() ? 1 : 0);
    if (member.Is<Vec2>()) return {member.Get<Vec2>(), 0, 0};
    if (member.Is<Vec3>()) return {member.Get<Vec3>(), 0};
    const Color color = member.Is<Color>() ? member.Get<Color>() : Color{};
    return {color.r, color.g, color.b, color.a};
}

void Write(const Property& member, Vec4 value) {
    if (member.Is<float>()) return member.Set(value.x);
    if (member.Is<Color>()) return member.Set(Color{value.x, value.y, value.z, value.w});
    // Rounds to the nearest, so halfway from 0 to 3 the value 1.5 is written as 2. A bool turns
    // true from 0.5 on.
    if (member.Is<int>()) return member.Set(static_cast<int>(std::lround(value.x)));
    if (member.Is<bool>()) return member.Set(value.x >= 0.5f);
    if (member.Is<Vec2>()) return member.Set(Vec2(value));
    if (member.Is<Vec3>()) return member.Set(Vec3(value));
}

}  // namespace

std::optional<Channel> Channel::Find(Node node, std::string_view name) {
    for (const auto& known : kTransformChannels) {
        if (known.name == name) return Channel(node, known.kind, known.firstAxis, known.count);
    }
    Channel channel(node, Kind::Member, 0, 4);
    // Whoever gave a node a group meant it to fade as a whole.
    if (name == "alpha") channel.member_ = Property::Find(node, "CanvasGroup.alpha");
    if (!channel.member_) channel.member_ = Property::Find(node, name);
    return channel.member_ ? std::optional(channel) : std::nullopt;
}

Vec4 Channel::Get() const {
    if (kind_ == Kind::Member) return Read(member_);
    const Vec3 whole = Whole();
    Vec4 value(0);
    for (int i = 0; i < count_; ++i) value[i] = whole[firstAxis_ + i];
    return value;
}

void Channel::Set(Vec4 value) {
    if (kind_ == Kind::Member) return Write(member_, value);
    if (!node_) return;
    // The axes that are not driven keep their present values: "scaleX" set to 5 on a scale of (2,
    // 3, 1) writes (5, 3, 1).
    const Vec3 before = Whole();
    Vec3 whole = before;
    for (int i = 0; i < count_; ++i) whole[firstAxis_ + i] = value[i];
    if (whole != before) SetWhole(whole);
}

Vec2 Channel::Place() const {
    return node_.IsRect() ? node_.AnchoredPosition() : Vec2(node_.LocalPosition());
}

Vec3 Channel::Whole() const {
    switch (kind_) {
        case Kind::World: return node_.Position();
        case Kind::Anchored: return {Place(), 0};
        case Kind::Size: return {node_.SizeDelta(), 0};
        case Kind::Scale: return node_.LocalScale();
        case Kind::Angles: return node_.LocalEulerAngles();
        case Kind::Active: return Vec3(node_.ActiveSelf() ? 1 : 0);
        case Kind::Offset: return {Place() - Home(), 0};
        default: return node_.LocalPosition();
    }
}

void Channel::SetWhole(Vec3 value) {
    switch (kind_) {
        case Kind::World: return node_.SetPosition(value);
        case Kind::Anchored: return SetPlace(value);
        case Kind::Size: return node_.SetSizeDelta(value);
        case Kind::Scale: return node_.SetLocalScale(value);
        case Kind::Angles: return node_.SetLocalEulerAngles(value);
        case Kind::Active: return node_.SetActive(value.x >= 0.5f);
        case Kind::Offset:
            // The home must be worked out before the node moves, because `Home` compares the
            // present place with the last one.
            home_ = Home();
            SetPlace(home_ + Vec2(value));
            // Read back from the node instead of reusing the sum, since `Home` tests for exact
            // equality with what the node reports.
            placed_ = Place();
            return;
        default: return node_.SetLocalPosition(value);
    }
}

void Channel::SetPlace(Vec2 place) const {
    node_.IsRect() ? node_.SetAnchoredPosition(place) : node_.SetLocalPosition(place);
}

// On an axis where something else (a layout, the game) has moved the node since, that is its new home.
Vec2 Channel::Home() const {
    // For example, a node at (100, 50) with an offset of (0, 20) is put at (100, 70), and its home
    // stays (100, 50). If a layout then sets y to 200, the home becomes (100, 200) and the offset
    // reads as (0, 0) until it is set again.
    const Vec2 place = Place();
    return {place.x == placed_.x ? home_.x : place.x, place.y == placed_.y ? home_.y : place.y};
}

}  // namespace Engine
