/*
 * Turns a drawable's rectangles into tinted quads, gives it a material of its own on demand, and
 * shows its fields to a visitor by name.
 */
#include "engine/render/drawable.h"

#include <stdexcept>

namespace Engine {
namespace {

const std::initializer_list<std::string_view> kLayerNames = {"Default", "Tutorial", "Transitions"};

}  // namespace

void Sortable::SortingMembers(MemberVisitor& member) {
    member("order", order_);
    member("layer", layer_, kLayerNames);
}

void DrawTarget::Add(const Rect& area, const Sprite& sprite, const Rect& part) const {
    // The uv rectangle runs from the part's top left to its bottom right, so the two y values
    // change places.
    const Rect uv{sprite.UvAt({part.min.x, part.max.y}), sprite.UvAt({part.max.x, part.min.y})};
    Quad quad = Quad::Of(area, localToScreen, sprite.Texture(), uv, tint);
    quad.additive = additive;
    drawing.Add(quad);
}

Material& Drawable::OwnMaterial() {
    // A count of zero means no material yet and gives a default one; above one, others share it
    // and this drawable gets a copy.
    if (material_.use_count() != 1) material_ = std::make_shared<Material>(material_ ? *material_ : Material());
    return *material_;
}

void Drawable::Members(MemberVisitor& member) {
    member("color", color_);
    member("alpha", color_.a);
    member("additive", additive_);
    member("material", material_);
    member("sortsWithCanvas", sortsWithCanvas_);
    SortingMembers(member);
}

}  // namespace Engine
