/*
 * Turns a parsed template into live nodes in two stages. Builder::Create makes the nodes and
 * attaches their components, parents before children; Finish then reads the components' values,
 * computes the rect shapes and tells the components that their members changed. BuildTemplate runs
 * both, destroys the partial tree if either throws, and wakes the finished instance last. Errors
 * are raised within AtPlace, which is given the place in the template.
 */
#include "engine/templates/template_builder.h"

#include <nlohmann/json.hpp>

#include "engine/scene/node_data.h"
#include "engine/templates/member_reader.h"
#include "engine/templates/references.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, Vec2> kAnchors[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};
// Marks a length that was not written; the code below tests for it with < 0.
constexpr float kNoLength = -1;
constexpr float kDefaultLength = 100;

// The keys of a node that are not components.
class Properties {
public:
    Properties(const TemplateNode& source, Scene& scene) : values_(source.properties), scene_(scene) {}

    const Json* Find(std::string_view key) const {
        const auto found = values_.find(key);
        return found != values_.end() ? found->second.get() : nullptr;
    }

    // The value passed in is the default, and its type selects how the JSON is read.
    template <class T>
    T Get(std::string_view key, T value) const {
        try {
            if (const Json* json = Find(key)) ReadValue(*json, &value, scene_);
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string(key) + ": " + error.what());
        }
        return value;
    }

private:
    const TemplateValues& values_;
    Scene& scene_;
};

NodeData::State StateOf(const Properties& properties) {
    NodeData::State state;
    state.activeSelf = properties.Get("active", true);
    state.tag = properties.Get("tag", std::string());
    state.position = properties.Get("pos", Vec3(0));
    state.scale = properties.Get("scale", Vec3(1));
    const Json* rotation = properties.Find("rotation");
    // A single number fills all three axes, so 90 is read as (90, 90, 90) and the factor keeps (0,
    // 0, 90). An array keeps its three angles.
    state.eulerAngles =
        properties.Get("rotation", Vec3(0)) * (rotation && rotation->is_number() ? Vec3(0, 0, 1) : Vec3(1));
    return state;
}

// One of these keys or one UI component is enough; Create passes the answer on to the node's
// descendants.
bool AsksForRect(const TemplateNode& source) {
    for (const char* key : {"size", "width", "height", "anchor", "pivot", "margin"}) {
        if (source.properties.contains(key)) return true;
    }
    return std::any_of(source.components.begin(), source.components.end(),
                       [](const auto& component) { return component.type.kind == ComponentRegistry::Kind::Ui; });
}

// What is not written comes from the node's picture, in its proportions. A sliced one has no size to offer.
Vec2 SizeOf(const Properties& properties, Node node) {
    Vec2 size = properties.Get("size", Vec2(kNoLength));
    // The single keys win over "size": a size of 100 with a width of 50 gives (50, 100).
    size = {properties.Get("width", size.x), properties.Get("height", size.y)};
    const Image* image = node.Peek<Image>();
    // An axis may still be negative on return; ShapeOf then stretches it or gives it the default
    // length.
    if (!image || !image->GetSprite() || image->GetSprite().Border() != Insets{} || properties.Find("margin"))
        return size;
    const Vec2 native = image->GetSprite().Size();
    // The missing axis is scaled by the written one: a 200 by 100 picture with height 50 becomes
    // 100 by 50.
    if (size.x < 0) return size.y < 0 ? native : native * (size.y / native.y);
    return size.y < 0 ? native * (size.x / native.x) : size;
}

RectShape AnchorsOf(const Json& anchor, const Properties& properties) {
    RectShape shape;
    if (anchor == "stretch") return RectShape::Stretched();
    if (anchor.is_array() && anchor.size() == 4) {
        // Four numbers give two corners, so the anchors can span an area; any other value that is
        // not a string is read below as a single point.
        const Insets corners = properties.Get("anchor", Insets{});
        return {corners.Min(), corners.Max()};
    }
    if (!anchor.is_string()) {
        shape.anchorMin = shape.anchorMax = properties.Get("anchor", Vec2(0));
        return shape;
    }
    for (const auto& [name, point] : kAnchors) {
        if (anchor == name) return {point, point, point};
    }
    throw std::runtime_error("anchor: there is no anchor " + anchor.dump());
}

RectShape ShapeOf(const Properties& properties, Node node) {
    const Json* anchor = properties.Find("anchor");
    RectShape shape = anchor ? AnchorsOf(*anchor, properties) : RectShape{};
    // The pivot that came with the anchor holds unless one is written.
    shape.pivot = properties.Get("pivot", shape.pivot);
    shape.anchoredPosition = properties.Get("pos", Vec3(0));
    const Vec2 size = SizeOf(properties, node);
    const Insets margin = properties.Get("margin", Insets{});
    for (int axis = 0; axis < 2; ++axis) {
        // An axis with no length that is anchored at the centre stretches over the parent instead.
        // This has to come before the test below, which treats point anchors and spans
        // differently.
        if (size[axis] < 0 && shape.anchorMin[axis] == 0.5f && shape.anchorMax[axis] == 0.5f) {
            shape.anchorMin[axis] = 0;
            shape.anchorMax[axis] = 1;
        }
        if (shape.anchorMin[axis] == shape.anchorMax[axis]) {
            shape.sizeDelta[axis] = size[axis] < 0 ? kDefaultLength : size[axis];
        } else {
            // On a spanned axis a written size has no effect, and the margins set the extent.
            // Margins of 10 and 30 with a pivot of 0.5 give a sizeDelta of -40 and move the
            // position by 10 - 40 * 0.5 = -10.
            shape.sizeDelta[axis] = -margin.Total()[axis];
            shape.anchoredPosition[axis] += margin.Min()[axis] + shape.sizeDelta[axis] * shape.pivot[axis];
        }
    }
    return shape;
}

// Each step is done for the whole tree before the next, so that a component finds all the others.
class Builder {
public:
    Builder(Scene& scene, const std::shared_ptr<const TemplateNode>& root) : scene_(scene), root_(root) {}

    void Create(const TemplateNode& source, Node parent, bool parentIsRect) {
        NodeData::State state = AtPlace(source.place, [&] { return StateOf(Properties(source, scene_)); });
        state.name = source.name;
        // The pointer shares ownership of the whole template through root_ but points at this one
        // node, so the source lives as long as the state refers to it.
        state.source = {root_, &source};
        NodeData& node = NodeData::Create(scene_, std::move(state), parent);
        const bool isRect = parentIsRect || AsksForRect(source);
        // Recorded before the children are built, so the front entry is the root, also when a
        // later step throws.
        nodes_.push_back({&source, node.Handle(), isRect});
        for (const auto& values : source.components)
            components_.push_back({&source, &values, &node.Attach(values.type.make)});
        for (const TemplateNode& child : source.children) Create(child, node.Handle(), isRect);
    }

    void Finish() const {
        // Values come before shapes, because SizeOf asks the node's Image for the sprite read
        // here. OnMembersChanged waits until both are done for the whole tree, so it sees final
        // members and shapes.
        for (const BuiltComponent& built : components_) AtPlace(built.Place(), [&] { Read(built); });
        for (const BuiltNode& built : nodes_) {
            // Other nodes keep the position that StateOf gave them.
            if (!built.isRect) continue;
            built.node.SetShape(
                AtPlace(built.source->place, [&] { return ShapeOf({*built.source, scene_}, built.node); }));
        }
        for (const BuiltComponent& built : components_)
            AtPlace(built.Place(), [&] { built.component->OnMembersChanged(); });
    }

    Node Root() const { return nodes_.empty() ? Node() : nodes_.front().node; }

private:
    struct BuiltNode {
        const TemplateNode* source;
        Node node;
        bool isRect;
    };
    struct BuiltComponent {
        const TemplateNode* source;
        const TemplateNode::ComponentValues* values;
        Component* component;

        std::string Place() const { return source->place + ": " + values->name; }
    };

    static void Read(const BuiltComponent& built) {
        const TemplateValues& references = built.source->references;
        if (references.empty() || !dynamic_cast<References*>(built.component)) {
            return ReadMembers(*built.component, built.values->values, UnknownKeys::Refuse);
        }
        TemplateValues values = built.values->values;
        // insert skips keys that are already there, so the component's own values win over the
        // node's references.
        values.insert(references.begin(), references.end());
        ReadMembers(*built.component, values, UnknownKeys::Ignore);
    }

    Scene& scene_;
    // A reference to the caller's pointer, so the builder must not outlive it.
    const std::shared_ptr<const TemplateNode>& root_;
    std::vector<BuiltNode> nodes_;
    std::vector<BuiltComponent> components_;
};

}  // namespace

Node BuildTemplate(Scene& scene, const std::shared_ptr<const TemplateNode>& root, std::string name, Node parent,
                   bool mayBeActive) {
    Builder builder(scene, root);
    try {
        builder.Create(*root, parent, false);
        builder.Finish();
    } catch (...) {
        // Destroying the root takes the nodes built so far with it, and the caller gets the
        // original error.
        builder.Root().Destroy();
        throw;
    }
    const Node instance = builder.Root();
    instance.SetName(std::move(name));
    // The name and the active state are settled before waking, so an instance that may not be
    // active is already switched off when WakeSubtree runs.
    if (!mayBeActive) instance.SetActive(false);
    NodeData::Of(instance)->WakeSubtree();
    return instance;
}

}  // namespace Engine
