/*
 * Slides two pages sideways together, along with the nodes that belong to them. The new page is
 * first placed one screen width beside the old one, then both move by that same distance.
 */
#include "app/menu/views/screen_transition_animator.h"

#include "engine/animation/tween.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Vantor {
namespace {

std::vector<Node> NodesOf(const ISubScreen& page) {
    std::vector<Node> nodes = page.SubScreenChildren();
    nodes.insert(nodes.begin(), page.Go());
    return nodes;
}

}  // namespace

void ScreenTransitionAnimator::Animate(const ISubScreen& from, const ISubScreen& to, Callback onTransitionFinished) {
    Stop();
    const float width = to.Go().GetScene().GetCamera().ViewSize().x;
    // With a width of 10 and the old page at 0, a page of higher order starts at 10; it moves to 0
    // and the old one to -10. If a stopped slide left the old page at -3, the start is 7 and the
    // ends are the same.
    const float start = from.Go().Position().x + (to.Order() > from.Order() ? width : -width);
    Place(to, start);
    for (const ISubScreen* page : {&to, &from}) {
        for (const Node node : NodesOf(*page)) {
            const Tween slide = Tween(tweens_, node).MoveX(node.Position().x - start, kTransitionDuration);
            // Only the new page's own node carries the callback, so it runs once however many
            // nodes slide.
            if (node == to.Go()) slide.OnComplete(onTransitionFinished);
        }
    }
}

void ScreenTransitionAnimator::Place(const ISubScreen& page, float x) {
    for (const Node node : NodesOf(page)) node.SetPosition(Vec2(x, node.Position().y));
}

}  // namespace Vantor
