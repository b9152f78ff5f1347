/*
 * Plays a game on the headless platform and turns whatever goes wrong into an exception. Input
 * goes through the platform's window, and Post then runs a frame, so the game has reacted by the
 * time an action returns. Step is where frames run and where collected errors are thrown, which is
 * why an error can surface from a tap or a wait as well. Errors come in by two roads, the log's
 * error sink and the scene's error event, and share one list. Paths are looked up afresh in the
 * live scene at each call.
 */
#include "engine/runtime/test_driver.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "shared/storage/files.h"

namespace Engine {
namespace {

using EventType = InputEvent::Type;

// "Close" matches "Close" and "Close(Clone)", but not "Close(Clone)(Clone)" or "CloseButton".
bool IsCalled(Node node, std::string_view name) {
    return node.Name() == name || (node.Name().starts_with(name) && node.Name().substr(name.size()) == "(Clone)");
}

// Breadth first, so the shallowest match wins.
Node FindAmong(std::vector<Node> queue, std::string_view path) {
    // For "QuitPopup/Close" the slash is at 9: "QuitPopup" is matched here and "Close" is sought
    // among its descendants by the recursive call. Without a slash, `substr(0, npos)` is the whole
    // path and the matching node itself is the answer.
    const size_t slash = path.find('/');
    for (size_t i = 0; i < queue.size(); ++i) {
        const Node node = queue[i];
        // The children of an inactive node are not queued either, so its whole subtree stays out
        // of the search.
        if (!node.ActiveSelf()) continue;
        const std::vector<Node> children = node.Children();
        if (IsCalled(node, path.substr(0, slash))) {
            if (const Node found = slash == path.npos ? node : FindAmong(children, path.substr(slash + 1)))
                return found;
        }
        // Also reached when a node had the right name but not the rest of the path below it, so a
        // deeper node of the same name still gets its chance.
        queue.insert(queue.end(), children.begin(), children.end());
    }
    return {};
}

void DescribeInto(std::string& text, Node node, int depth) {
    if (!node.ActiveSelf()) return;
    const Label* label = node.Peek<Label>();
    // An empty string padded to `depth * 2` makes the indent: none for a root, four spaces at
    // depth 2.
    text += fmt::format("{:{}}{}{}\n", "", depth * 2, node.Name(), label ? " \"" + label->Text() + "\"" : "");
    for (const Node child : node.Children()) DescribeInto(text, child, depth + 1);
}

}  // namespace

TestDriver::TestDriver(const HeadlessOptions& options) : platform_(options) {
    // SetUp hands back the sinks it replaces, so this first call is there to get hold of the
    // current ones. The second installs a copy of them in which only `error` differs, and that one
    // still passes the message on.
    previousSinks_ = Log::SetUp({});
    Log::Sinks sinks = previousSinks_;
    sinks.error = [this](std::string_view message) {
        errors_.emplace_back(message);
        if (previousSinks_.error) previousSinks_.error(message);
    };
    Log::SetUp(std::move(sinks));
    // Also when the game has since set up a log of its own.
    GetScene().OnError().Subscribe(lifetime_, [this](const std::string& message) {
        // A message that has just come in through the log sink is not listed twice. Equal scene
        // errors in a row count as one for the same reason.
        if (errors_.empty() || errors_.back() != message) errors_.push_back(message);
    });
}

TestDriver::~TestDriver() {
    // The installed sink captures `this`, so it has to go before the members it writes to are
    // destroyed.
    Log::SetUp(std::move(previousSinks_));
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime_.RunFrame();
        if (errorsAllowed_ || errors_.empty()) continue;
        // The exchange empties the list, so a caller that catches this can go on stepping without
        // meeting the same errors again. The frames still due are not run.
        throw std::runtime_error(fmt::format("The frame had errors: {}", fmt::join(std::exchange(errors_, {}), "; ")));
    }
}

void TestDriver::Run(float seconds) {
    // Rounds up to whole frames; the 0.001 keeps float noise from adding one. At 0.02 seconds a
    // frame, 0.1 seconds is 5 frames even if the division gives 5.0000005, and 0.05 seconds is 3.
    Step(static_cast<int>(std::ceil(seconds / platform_.Clock().FrameSeconds() - 0.001f)));
}

bool TestDriver::StepUntil(const std::function<bool()>& condition, int frameLimit) {
    // The condition is asked before the first frame and again after the last, so one that already
    // holds costs no frame, and a limit of 0 still asks once.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= frameLimit) return false;
        Step();
    }
    return true;
}

void TestDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit) {
    if (!StepUntil(condition, frameLimit)) {
        throw std::runtime_error(fmt::format("Waited {} frames in vain for {}", frameLimit, what));
    }
}

Node TestDriver::WaitFor(std::string_view path, int frameLimit) {
    WaitUntil([&] { return IsShown(path); }, fmt::format("'{}'", path), frameLimit);
    // No frame runs between the last check and this lookup, so it sees the scene that met the
    // condition.
    return At(path);
}

void TestDriver::WaitUntilGone(std::string_view path, int frameLimit) {
    WaitUntil([&] { return !IsShown(path); }, fmt::format("'{}' to go", path), frameLimit);
}

Node TestDriver::Find(std::string_view path) {
    // One leading slash is dropped and does not tie the path to the roots: "/Menu" finds what
    // "Menu" finds.
    return FindAmong(GetScene().Roots(), path.substr(path.starts_with('/') ? 1 : 0));
}

Node TestDriver::At(std::string_view path) {
    const Node node = Find(path);
    if (!node) throw std::runtime_error(fmt::format("There is no active node '{}'", path));
    return node;
}

std::string TestDriver::Text(std::string_view path) {
    const auto label = At(path).GetInChildren<Label>();
    if (!label) throw std::runtime_error(fmt::format("'{}' has no label", path));
    return label->Text();
}

Vec2 TestDriver::ScreenPointOf(Node node) {
    return runtime_.GetCamera().WorldToScreen(node.WorldRect().Center());
}

// An empty result means that the node can be tapped; CanTap and Tappable rely on that. Otherwise
// the first obstacle met is named, and TapWhenReady puts it into its message.
std::string TestDriver::WhyNotTappable(Node node, std::optional<Node> known) {
    if (!node.ActiveInHierarchy()) return "it is not shown";
    const Vec2 point = ScreenPointOf(node);
    if (!Rect{{0, 0}, runtime_.GetCamera().ScreenSize()}.Contains(point)) return "it is off the screen";
    // `known` has two kinds of nothing: no value means that the hit test has yet to be made, while
    // an empty node means that it was made and hit nothing.
    const Node hit = known ? *known : runtime_.GetInput().HitTest(point);
    const auto control = node.GetInParents<Control>();
    // A world object is reached where there is no UI; a button's caption is reached through the button.
    const bool reached = hit ? hit.IsWithin(node) || (control && hit == control->GetNode()) : !node.IsRect();
    if (!reached) return hit ? fmt::format("'{}' is in the way", hit.Path()) : "nothing there takes touches";
    if (control && !(control->Enabled() && control->Interactable())) return "its control is switched off";
    return {};
}

bool TestDriver::CanTap(Node node) {
    return WhyNotTappable(node).empty();
}

std::vector<Node> TestDriver::Tappable(std::vector<Node> nodes) {
    std::vector<Vec2> points;
    points.reserve(nodes.size());
    for (const Node node : nodes) points.push_back(ScreenPointOf(node));
    // `hits[i]` has to belong to `nodes[i]`, so the points are gathered in the order of the nodes
    // with none left out.
    const std::vector<Node> hits = runtime_.GetInput().HitTest(points);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Compacts in place: `kept` never runs ahead of `i`, so no node is overwritten before it
        // has been looked at.
        if (WhyNotTappable(nodes[i], hits[i]).empty()) nodes[kept++] = nodes[i];
    }
    nodes.resize(kept);
    return nodes;
}

std::string TestDriver::Describe() {
    std::string text;
    for (const Node root : GetScene().Roots()) DescribeInto(text, root, 0);
    return text;
}

void TestDriver::SaveScreenshot(const std::filesystem::path& file) {
    WriteFile(file, platform_.Images().EncodePng(runtime_.Screenshot()));
}

void TestDriver::Tap(std::string_view path, int frameLimit) {
    TapWhenReady([&] { return Find(path); }, path, frameLimit);
}

void TestDriver::Tap(Node node, int frameLimit) {
    TapWhenReady([&] { return node; }, node.Path(), frameLimit);
}

// Both halves of the tap arrive in one frame, so a node that is sliding in cannot move from under the finger.
void TestDriver::TapWhenReady(const std::function<Node()>& find, std::string_view what, int frameLimit) {
    // This frame runs even if the node is ready at once, and comes on top of the limit.
    Step();
    // `find` is asked again after each frame, so a path may come to mean a node that did not exist
    // when the wait began.
    if (!StepUntil([&] { return CanTap(find()); }, frameLimit)) {
        throw std::runtime_error(fmt::format("Cannot tap '{}': {}", what, WhyNotTappable(find())));
    }
    const Vec2 point = ScreenPointOf(find());
    // A node without a rectangle gets the slower tap of TapAt, with down and up in separate
    // frames.
    if (!find().IsRect()) return TapAt(point);
    // Posted straight to the window, because this class's own Post would run a frame before the
    // release is queued.
    platform_.Window().Post({.type = EventType::PointerDown, .position = point});
    Pointer(EventType::PointerUp, point);
}

void TestDriver::TapAt(Vec2 screenPoint) {
    Pointer(EventType::PointerDown, screenPoint);
    Pointer(EventType::PointerUp, screenPoint);
}

void TestDriver::Drag(std::string_view path, Vec2 byPixels, int frames) {
    // The start is fixed before the pointer goes down, so a node that follows the drag does not
    // shift the goal. Screen y grows upwards, so a positive `byPixels.y` drags up.
    const Vec2 from = ScreenPointOf(At(path));
    DragAt(from, from + byPixels, frames);
}

// Takes `frames` + 2 frames. From x 0 to 100 in 4 frames the moves are at 25, 50, 75 and 100, and
// the release is at 100 too. With 0 frames there is no move, just a press at one end and a release
// at the other.
void TestDriver::DragAt(Vec2 from, Vec2 to, int frames) {
    Pointer(EventType::PointerDown, from);
    for (int i = 1; i <= frames; ++i) {
        Pointer(EventType::PointerMove, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
    Pointer(EventType::PointerUp, to);
}

void TestDriver::Pointer(InputEvent::Type type, Vec2 screenPoint) {
    Post({.type = type, .position = screenPoint});
}

void TestDriver::Wheel(std::string_view path, float notches) {
    Post({.type = EventType::Wheel, .position = ScreenPointOf(At(path)), .wheel = {0, notches}});
}

// Down and up take a frame each, and only the press carries `control`.
void TestDriver::Press(Key key, bool control) {
    Post({.type = EventType::KeyDown, .key = key, .control = control});
    Post({.type = EventType::KeyUp, .key = key});
}

void TestDriver::Type(std::string text) {
    // Checked up front so that the test fails here, not later over text that went nowhere. The
    // whole text then arrives as one event.
    if (!platform_.Window().TakesText()) throw std::runtime_error("Cannot type: no text input has the focus");
    Post({.type = EventType::Text, .text = std::move(text)});
}

void TestDriver::SetFocus(bool focused) {
    Post({.type = focused ? EventType::FocusGained : EventType::FocusLost});
}

void TestDriver::Post(InputEvent event) {
    platform_.Window().Post(std::move(event));
    Step();
}

}  // namespace Engine
