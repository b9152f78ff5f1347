/*
 * Flattens the scene tree into one list sorted from back to front, then draws it, measures it or
 * searches it for touches. Each public call starts with Build, in which Gather walks the tree
 * parent first and hands every subtree the index of the context that clips, masks and tints it.
 * Items point at nodes and drawables in the scene and index into the contexts, so both vectors
 * belong to one build and are refilled together.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/sprite_library.h"
#include "engine/scene/node_data.h"

namespace Engine {
namespace {

constexpr float kDefaultFadeRadius = 1.8f;

// Components act in their order on the node, each on the context that the ones before it left.
DrawContext Shaped(DrawContext context, const NodeData& node) {
    for (Component* component : node.components) component->ShapeDrawContext(context);
    return context;
}

// What is lifted out of its canvas leaves the masks above it behind, and keeps those on its own node.
DrawContext ContextOf(const NodeData& node, const DrawContext& inherited) {
    // The first pass serves to learn whether the canvas changes. If it does, the node's components
    // run again from the inherited context without its clip and mask, so ShapeDrawContext can run
    // twice for a node in one build.
    const DrawContext context = Shaped(inherited, node);
    if (context.canvas == inherited.canvas) return context;
    DrawContext unmasked = inherited;
    unmasked.clip.reset();
    unmasked.mask.reset();
    return Shaped(unmasked, node);
}

}  // namespace

void DrawList::Build() {
    items_.clear();
    // Context 0 is the one that the top node inherits.
    contexts_.assign(1, DrawContext{});
    contexts_.front().worldToScreen = scene_.GetCamera().WorldToScreen();
    Gather(NodeData::Top(scene_), 0);
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        // Depth is compared the other way round: of depths 5 and 2, the 5 comes first and lies
        // behind. The sequence settles ties in tree order, which std::sort alone would not keep.
        return std::tie(a.layer, a.order, b.depth, a.sequence) < std::tie(b.layer, b.order, a.depth, b.sequence);
    });
}

void DrawList::Gather(const NodeData& node, uint32_t contextIndex) {
    if (!node.components.empty()) {
        const DrawContext context = ContextOf(node, contexts_[contextIndex]);
        // Leaving here skips the children too, so the whole subtree is hidden.
        if (!context.visible) return;
        // A context is stored only where it differs from the parent's; otherwise the node shares
        // the parent's index.
        if (context != contexts_[contextIndex]) {
            contextIndex = static_cast<uint32_t>(contexts_.size());
            contexts_.push_back(context);
        }
        for (Component* component : node.components) {
            Drawable* drawable = component->ActiveAndEnabled() ? component->AsDrawable() : nullptr;
            if (!drawable) continue;
            // Drawables that sort with one canvas get the same layer, order and depth, so tree
            // order decides among them.
            const bool withCanvas = context.canvas && drawable->SortsWithCanvas();
            const Sortable& sorting = withCanvas ? *context.canvas : *drawable;
            const float depth = withCanvas ? context.canvasDepth : node.GetWorld().z;
            // A depth that is not a number would break the sort's ordering.
            items_.push_back({sorting.Layer(), sorting.SortingOrder(), std::isnan(depth) ? 0 : depth,
                              static_cast<uint32_t>(items_.size()), contextIndex, drawable, &node});
        }
    }
    for (const NodeData* child : node.children) {
        if (child->activeInHierarchy) Gather(*child, contextIndex);
    }
}

void DrawList::Draw(Drawing& drawing) {
    Build();
    const Camera& camera = scene_.GetCamera();
    drawing.Begin(PixelSize(camera.ScreenSize()), camera.Background());
    for (const Item& item : items_) scene_.Guarded([&] { Draw(item, drawing); });
    drawing.SetClip(std::nullopt);
    drawing.SetMask(std::nullopt);
}

void DrawList::Draw(const Item& item, Drawing& drawing) {
    Drawable& drawable = *item.drawable;
    // Copies, because the material's changes hold for this item alone while other items may share
    // the context.
    DrawContext context = contexts_[item.context];
    Affine localToWorld = item.node->GetWorld().transform;
    const Material* material = drawable.material_.get();
    if (material) ApplyMaterial(*material, context, localToWorld);
    // Tested after the material, whose maximum alpha can bring the tint to zero.
    if (context.tint.a <= 0) return;

    drawing.SetClip(context.clip);
    drawing.SetMask(context.mask);
    DrawTarget target{drawing,
                      context.worldToScreen * localToWorld,
                      context.worldToScreen,
                      context.tint * drawable.color_,
                      drawable.additive_,
                      context.tint};
    drawable.Draw(target);

    if (!material) return;
    const float bloom = material->GetFloat(MaterialProperty::kBloomAmount);
    if (bloom <= 0) return;
    // Bloom is a second, additive pass over the first. Its strength is capped at 1: a bloom of 2.5
    // on a tint alpha of 0.5 gives 0.5.
    target.tint = material->GetColor(MaterialProperty::kBloomColor).WithAlpha(std::min(bloom, 1.0f) * target.tint.a);
    target.additive = true;
    drawable.Draw(target);
}

void DrawList::ApplyMaterial(const Material& material, DrawContext& context, Affine& localToWorld) {
    using namespace MaterialProperty;
    context.tint.a *= material.GetFloat(kMaxAlpha, 1);
    // Leans the y axis along the x axis: with unscaled axes, a skew of 0.2 turns y from (0, 1)
    // into (0.2, 1).
    localToWorld.y += localToWorld.x * material.GetFloat(kSkew);

    const Vec2 screen = scene_.GetCamera().ScreenSize();
    // The limits are fractions of the screen: on a width of 800, a minimum x of 0.25 clips at 200.
    // The defaults span the whole screen.
    context.ClipTo({screen * Vec2(material.GetFloat(kMinX, 0), material.GetFloat(kMinY, 0)),
                    screen * Vec2(material.GetFloat(kMaxX, 1), material.GetFloat(kMaxY, 1))});

    // Stands for a fade origin that the material does not set, in which case the context keeps its
    // own mask.
    constexpr float kNowhere = std::numeric_limits<float>::max();
    const Vec2 origin = material.GetVector(kFadeOrigin, Vec4(kNowhere));
    if (origin.x >= kNowhere) return;
    const float radius = material.GetFloat(kFadeRadius, kDefaultFadeRadius);
    const Sprite disc = scene_.Service<SpriteLibrary>().SoftDisc();
    context.mask = {BoundsOf({origin - radius, origin + radius}, context.worldToScreen), disc.Texture(), disc.Uv(),
                    true};
}

std::vector<DrawList::Painted> DrawList::Paint() {
    Build();
    const Camera& camera = scene_.GetCamera();
    // Begun anew for each item, so that the vertices it holds are that item's alone.
    Drawing alone;
    std::vector<Painted> painted;
    for (const Item& item : items_) {
        alone.Begin(PixelSize(camera.ScreenSize()), camera.Background());
        scene_.Guarded([&] { Draw(item, alone); });
        const auto vertices = alone.Vertices();
        if (vertices.empty()) continue;
        Rect area{vertices.front().position, vertices.front().position};
        for (const Drawing::Vertex& vertex : vertices) {
            area = {glm::min(area.min, vertex.position), glm::max(area.max, vertex.position)};
        }
        // One item draws under one clip.
        painted.push_back({item.drawable->GetNode(), area.Intersection(alone.Batches().front().clip)});
    }
    return painted;
}

Node DrawList::HitTest(Vec2 screenPoint) {
    Build();
    return HitBuilt(screenPoint);
}

std::vector<Node> DrawList::HitTest(std::span<const Vec2> screenPoints) {
    Build();
    std::vector<Node> hits;
    hits.reserve(screenPoints.size());
    for (const Vec2 point : screenPoints) hits.push_back(HitBuilt(point));
    return hits;
}

// Needs a list already built. The contexts are as Gather stored them, so a material's clip, skew
// and fade do not affect touches.
Node DrawList::HitBuilt(Vec2 screenPoint) const {
    const Vec2 worldPoint = scene_.GetCamera().ScreenToWorld(screenPoint);
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        const DrawContext& context = contexts_[item->context];
        if (!context.takesTouches || (context.clip && !context.clip->Contains(screenPoint))) continue;
        // An ordinary mask rejects points outside its area, a hole those inside it.
        if (context.mask && context.mask->area.Contains(screenPoint) == context.mask->hole) continue;
        // The true transform, not the drawn one: a squashed button must not slip from under the finger.
        const auto toLocal = item->node->GetWorld().transform.Inverse();
        // A transform without an inverse catches nothing, and the search goes on to the items
        // behind.
        if (toLocal && item->drawable->Catches(toLocal->Apply(worldPoint))) return item->drawable->GetNode();
    }
    return {};
}

}  // namespace Engine
