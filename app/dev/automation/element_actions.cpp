/*
 * Answers commands that look up nodes in the scene and describe them as JSON text. Two helpers
 * turn a path and an optional child index into a node: one insists on a clickable target, the
 * other accepts whatever node is there. Positions are written as fractions of the screen size, so
 * a reply does not depend on the resolution alone. Failed lookups throw CommandError, whose text
 * becomes the reply.
 */
#include "app/dev/automation/actions.h"
#include "app/foundation/node_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "shared/text.h"

namespace Vantor {
namespace {

using Call = const ActionCall&;

constexpr std::string_view kTagClickable = "Clickable";

// A text field is tapped to type into it.
bool IsClickable(Node node) {
    return node.Peek<Button>() != nullptr || node.Peek<TextInput>() != nullptr || node.Tag() == kTagClickable;
}

// Harnesses count on each root standing twice.
std::vector<Node> GetAllElementsFromScene(Scene& scene) {
    // With roots A and B, and C under A, the result is A, B, A, C, B. A clickable root therefore
    // appears twice in the lists built from this.
    std::vector<Node> all = scene.Roots();
    for (const Node root : scene.Roots()) {
        for (const Node node : root.Subtree()) all.push_back(node);
    }
    return all;
}

Rect ScreenRect(Node node) {
    return {{0, 0}, node.GetScene().GetCamera().ScreenSize()};
}

// Pixels, and the distance from the camera.
Vec3 ScreenPoint(Node node) {
    const Camera& camera = node.GetScene().GetCamera();
    return {camera.WorldToScreen(Vec2(node.Position())), node.Position().z - camera.GetNode().Position().z};
}

// A node without a rectangle gives an empty part, which tells callers to fall back on its point.
Rect PartOnScreen(Node node) {
    return node.IsRect() ? GetScreenSpaceRect(node).Intersection(ScreenRect(node)) : Rect{};
}

bool IsVisibleOnScreen(Node node) {
    const Ref<CanvasGroup> group = node.GetInParents<CanvasGroup>();
    // Checked before the geometry, because a fully transparent group hides its nodes even in the
    // middle of the screen.
    if (node.IsRect() && group && group->Alpha() <= 0) return false;
    // Either test is enough: a large panel may have its position off screen while part of it still
    // shows.
    return ScreenRect(node).Contains(Vec2(ScreenPoint(node))) || !PartOnScreen(node).Empty();
}

std::string PositionText(Node node, Vec3 point) {
    // On a 1000 by 2000 screen, the point (500, 500) becomes 0.5, 0.25. The third number is passed
    // on unscaled.
    const Vec2 fraction = Vec2(point) / ScreenRect(node).Size();
    return fmt::format("{}, {}, {}", fraction.x, fraction.y, point.z);
}

std::string PositionReply(Node node, Vec3 point) {
    const Label* label = node.Find("Text").Peek<Label>();
    const std::string position = PositionText(node, point);
    if (label == nullptr || label->Text().empty()) return ReplyList({ReplyObject({{"position", position}})});
    return ReplyList({ReplyObject({{"position", position}, {"Inner text", label->Text()}})});
}

std::string RequiredPath(Call call) {
    // Parameter 0 is the command's own name, so the path is parameter 1.
    if (call.GetParameter(1).empty()) throw CommandError("No element specified\n");
    return call.GetParameter(1);
}

// Tells three cases apart: "getxy@Menu" has no index, "getxy@Menu@2" gives 2, and "getxy@Menu@x"
// is refused rather than treated as having none.
std::optional<int> ChildIndex(Call call) {
    const std::optional<int> index = ParseInt(call.GetParameter(2));
    if (!index && !call.GetParameter(2).empty()) throw CommandError("Incorrectly formatted index\n");
    return index;
}

Node NodeAt(const std::vector<Node>& nodes, int index) {
    // The signed size keeps the comparison right for negative indexes; one out of range gives a
    // null node, which callers turn into an error.
    return index >= 0 && index < std::ssize(nodes) ? nodes[index] : Node();
}

Node GetElementFromLocation(Call call) {
    Scene& scene = call.process.GetScene();
    const std::string path = RequiredPath(call);
    // The index counts within the filtered children, and the parent itself need not be clickable.
    // Without an index, the node at the path must be.
    if (const auto index = ChildIndex(call)) {
        if (const Node child = NodeAt(GetAllElementsFromLocation(scene, path), *index)) return child;
        throw CommandError("The path or index is not correct\n");
    }
    const Node node = scene.Find(path);
    if (!IsClickable(node)) throw CommandError("The path is not correct\n");
    return node;
}

Node GetElementFromLocationNoValidation(Call call, const std::string& path,
                                        const char* failure = "No such element found\n") {
    Node node = call.process.GetScene().Find(path);
    // Counts all direct children, unlike GetElementFromLocation. If a parent that is no button has
    // an untagged first child and a tagged second, index 0 means the first here and the second
    // there.
    if (const auto index = ChildIndex(call)) node = NodeAt(node.Children(), *index);
    if (!node) throw CommandError(failure);
    return node;
}

// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
std::string ListAllElements(Call call, bool (*wanted)(Node)) {
    std::vector<std::string> entries;
    for (const Node node : GetAllElementsFromScene(call.process.GetScene())) {
        if (!IsClickable(node) || !wanted(node)) continue;
        entries.push_back(ReplyObject(
            {{"Object name", node.Name()}, {"Object ID", fmt::to_string(node.Id())}, {"Object path", node.Path()}}));
    }
    return ReplyList(entries);
}

std::string GetActiveOnScreen(Call call) {
    return ListAllElements(call, [](Node node) { return node.ActiveInHierarchy() && IsVisibleOnScreen(node); });
}

std::string CheckForActiveElementsInPlace(Call call) {
    std::vector<std::string> entries;
    for (const Node node : GetAllElementsFromLocation(call.process.GetScene(), call.GetParameter(1))) {
        entries.push_back(ReplyObject({{"Object name", node.Name()},
                                       {"Object position on screen", PositionText(node, ScreenPoint(node))},
                                       {"Object ID", fmt::to_string(node.Id())}}));
    }
    return ReplyList(entries);
}

std::string CheckLocationInTree(Call call) {
    const std::string id = call.GetParameter(1);
    for (const Node node : GetAllElementsFromScene(call.process.GetScene())) {
        // Compared as text, so a malformed id simply matches nothing. The first match ends the
        // search, which keeps a root from being reported twice.
        if (fmt::to_string(node.Id()) == id) return ReplyList({ReplyObject({{"Object path", node.Path()}})});
    }
    // An unknown id gives an empty text, not the empty list "[]" that the listing actions give.
    return {};
}

std::string CheckStateOfElement(Call call) {
    const Node node = GetElementFromLocationNoValidation(call, RequiredPath(call));
    // The state is the node's own flag, so a node under an inactive parent can still read
    // "active"; listActive asks the whole hierarchy.
    return ReplyList({ReplyObject({{"Object state", node.ActiveSelf() ? "active" : "inactive"},
                                   {"Is Visible", IsVisibleOnScreen(node) ? "True" : "False"}})});
}

std::string GetXYPositionOfElement(Call call) {
    const Node node = GetElementFromLocation(call);
    return PositionReply(node, ScreenPoint(node));
}

std::string GetOnScreenXY(Call call) {
    const Node node = GetElementFromLocation(call);
    const Rect part = PartOnScreen(node);
    // Aims at the middle of what can be seen. On a screen 1000 wide, a node reaching from -100 to
    // 300 shows 0 to 300, so x is 150, written as 0.15. The depth is then 0; only the fallback
    // point carries a real one.
    return PositionReply(node, part.Empty() ? ScreenPoint(node) : Vec3(part.Center(), 0));
}

std::string GetXYPositionOfElementOld(Call call) {
    const Node node = GetElementFromLocationNoValidation(call, RequiredPath(call));
    return PositionReply(node, node.Position());
}

std::string GetMetaDataFromElement(Call call) {
    const Node node = GetElementFromLocationNoValidation(call, call.GetParameter(1), "Nothing found");
    return ReplyList({ReplyObject({{"Object name", node.Name()},
                                   {"Object ID", fmt::to_string(node.Id())},
                                   {"Object tag", node.Tag()},
                                   {"Object position on screen", PositionText(node, ScreenPoint(node))},
                                   {"Object path", node.Path()}})});
}

}  // namespace

std::vector<Node> GetAllElementsFromLocation(Scene& scene, std::string_view path) {
    const Node parent = scene.Find(path);
    std::vector<Node> children = parent.Children();
    // Only the tag counts here: a child with a Button but no tag is dropped, unless the parent is
    // a button itself.
    if (!parent.Get<Button>()) std::erase_if(children, [](Node child) { return child.Tag() != kTagClickable; });
    return children;
}

// These names are what a command must spell exactly, including case, so renaming one breaks
// whoever sends it.
std::vector<TelnetAction> ElementActions() {
    return {
        {"listAll", [](Call call) { return ListAllElements(call, [](Node) { return true; }); }},
        {"listActive",
         [](Call call) { return ListAllElements(call, [](Node node) { return node.ActiveInHierarchy(); }); }},
        {"listActiveOnScreen", GetActiveOnScreen},
        {"checkForActiveInLocation", CheckForActiveElementsInPlace},
        {"checkTreeLocation", CheckLocationInTree},
        {"elementState", CheckStateOfElement},
        {"getxy", GetXYPositionOfElement},
        {"getxyOld", GetXYPositionOfElementOld},
        {"getOnScreenXY", GetOnScreenXY},
        {"getMetaData", GetMetaDataFromElement},
    };
}

}  // namespace Vantor
