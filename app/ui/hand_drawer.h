#pragma once

#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "engine/scene/node.h"

namespace Vantor {

class IBoardView;
class ICarViews;

/// What stands around a hand on a board, each as a box of the world: the HUD's panels, which the hand's words keep as
/// far from as from buttons, and what they had best leave in sight: what the lesson is about (the board's cars and
/// obstacles) above all, and less so what the player might tap instead (the other arrows).
struct AroundTheHand {
    std::vector<Rect> panels;
    std::vector<Rect> pieces;
    std::vector<Rect> arrows;
};

/// The pointing hand. Rotations are Euler angles in degrees.
class HandDrawer final {
public:
    static constexpr int kDefaultSortingOrder = 3;

    explicit HandDrawer(ICarViews& views) : views_(views) {}

    /// Mirrored on the right half of the board.
    void Draw(Point position, IBoardView& boardView, Vec3 rotation = Vec3(0), int sortingOrder = kDefaultSortingOrder);
    void Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation = Vec3(0), int sortingOrder = kDefaultSortingOrder);
    /// A few words on what the drawn hand shows, beside the hand and clear of `pointedAt`, the world's box of what it
    /// shows, and of every button of `screens`; they go with the hand. Near the hand they find the place clear of
    /// `around`'s panels that covers nothing else of what it holds, or else the least of its pieces.
    void Say(std::string_view text, Rect pointedAt, const std::vector<Node>& screens = {},
             const AroundTheHand& around = {});
    /// Also drops every handler of `OnHandTouched`.
    void Undraw();

    /// Empty until it is first drawn.
    Node GO() const { return hand_; }
    /// The box that the drawn hand covers at any moment of its tap.
    Rect Reach() const;
    bool Active() const { return GO().ActiveInHierarchy(); }

    /// Raised each time the fingertip comes down.
    Event<>& OnHandTouched() { return onHandTouched_; }

private:
    void MakeHand();
    void Turn(bool flipped, Vec3 rotation) const;
    Rect Window() const;
    void KeepInsideWindow() const;
    /// Below the hand and what it shows, or else beside them, or else above them, within the window and clear of
    /// `buttons`; of those places and the others near the hand, the one that leaves most of `around` in sight.
    void PlaceCaption(const Rect& pointedAt, const std::vector<Rect>& buttons, const AroundTheHand& around) const;
    /// Along one axis: 0 across, 1 up.
    void MirrorIfItFitsBetter(const Rect& window, int axis, float (*mirrored)(float)) const;

    ICarViews& views_;
    Node hand_;
    Node caption_;
    Event<> onHandTouched_;
};

}  // namespace Vantor
