/*
 * Tests touches against a node's rectangle grown by its margin, and gives a node a touch area
 * where it has no graphic that takes touches.
 */
#include "engine/ui/graphic.h"

namespace Engine {

bool Graphic::Catches(Vec2 point) const {
    const Rect rect = GetNode().LocalRect();
    // With margins of 10, a side from 0 to 100 catches from -10 to 110.
    return takesTouches_ && Rect{rect.min - touchMargin_.Min(), rect.max + touchMargin_.Max()}.Contains(point);
}

void Graphic::Members(MemberVisitor& member) {
    member("touches", takesTouches_);
    member("touchMargin", touchMargin_);
    Drawable::Members(member);
}

void Graphic::OnAwake() {
    const Node node = GetNode();
    if (!node.IsRect()) node.SetAnchoredPosition(node.LocalPosition());
}

void TouchArea::EnsureOn(Node node) {
    for (Component* component : node.Components()) {
        const auto* graphic = dynamic_cast<Graphic*>(component);
        // A graphic with touches off, as a label is by default, does not count.
        if (graphic && graphic->TakesTouches()) return;
    }
    node.Add<TouchArea>();
}

}  // namespace Engine
