#include "app/ui/hand_drawer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "app/assets/prefab_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/animation/animator.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Vantor {

namespace {

constexpr float kScale = 0.58F;
constexpr int kFlipRange = 4;
// How far the tap moves the finger from where it rests, in the hand's own units.
constexpr float kTapTravel = 70;
// Between the hand and its words, and between the words and the window's edge, in the canvas's units.
constexpr float kCaptionGap = 24;
// In the world's units: boxes that only meet at an edge stand clear of each other.
constexpr float kTouching = 0.001F;

// How far a box sticks out of another, along each axis: positive where it must move up or right to be inside.
Vec2 Overflow(const Rect& box, const Rect& window) {
    return glm::max(window.min - box.min, Vec2(0)) - glm::max(box.max - window.max, Vec2(0));
}

}  // namespace

void HandDrawer::Draw(Point position, IBoardView& boardView, Vec3 rotation, int sortingOrder) {
    Draw(boardView.PositionProvider().GetPosition(position), position.x >= kFlipRange, rotation, sortingOrder);
}

void HandDrawer::Draw(Vec2 worldPosition, bool shouldFlip, Vec3 rotation, int sortingOrder) {
    if (!hand_) MakeHand();
    hand_.SetPosition(worldPosition);
    hand_.SetActive(true);
    Turn(shouldFlip, rotation);
    KeepInsideWindow();
    hand_.Require<Canvas>()->SetSortingOrder(sortingOrder);
    if (caption_) caption_.SetActive(false);
}

void HandDrawer::Say(std::string_view text, Rect pointedAt, const std::vector<Node>& screens,
                     const AroundTheHand& around) {
    if (!hand_ || !hand_.ActiveSelf()) return;
    if (!caption_) {
        caption_ = views_.ApplicationServices().PrefabService().Get({"tutorial/HandCaption"},
                                                                    views_.Layers().GetPopupCanvas());
    }
    caption_.Find("Text").Require<Label>()->SetText(std::string(text));
    caption_.SetActive(true);
    caption_.Require<Canvas>()->SetSortingOrder(hand_.Require<Canvas>()->SortingOrder());
    RebuildLayoutNow(caption_);
    std::vector<Rect> buttons;
    for (const Node& screen : screens) {
        if (!screen) continue;
        for (const Ref<Button>& button : screen.GetAllInChildren<Button>()) {
            if (button->GetNode().ActiveInHierarchy()) buttons.push_back(button->GetNode().WorldRect());
        }
    }
    PlaceCaption(pointedAt, buttons, around);
}

void HandDrawer::Undraw() {
    if (hand_) hand_.SetActive(false);
    if (caption_) caption_.SetActive(false);
    onHandTouched_.Clear();
}

void HandDrawer::MakeHand() {
    hand_ = views_.ApplicationServices().PrefabService().Get({"tutorial/HelperHand.prefab"},
                                                             views_.Layers().GetPopupCanvas());
    hand_.Require<Animator>()->On(views_.Life(), "HandTouch", [this] { onHandTouched_.Invoke(); });
}

void HandDrawer::Turn(bool flipped, Vec3 rotation) const {
    hand_.SetLocalScale({flipped ? -kScale : kScale, kScale, 1});
    hand_.SetLocalEulerAngles(rotation);
}

Rect HandDrawer::Reach() const {
    const Rect hand = hand_.Find("Finger/Hand").WorldRect();
    const Vec2 travel(kTapTravel * glm::length(hand_.LocalToWorld().x));
    return {hand.min - travel, hand.max + travel};
}

Rect HandDrawer::Window() const {
    const Camera& camera = views_.ApplicationServices().GetRuntime().GetCamera();
    const Vec2 corner = camera.ViewportToWorld({0, 0});
    const Vec2 opposite = camera.ViewportToWorld({1, 1});
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

void HandDrawer::PlaceCaption(const Rect& pointedAt, const std::vector<Rect>& buttons,
                              const AroundTheHand& around) const {
    const Rect hand = Reach();
    const Rect both{glm::min(hand.min, pointedAt.min), glm::max(hand.max, pointedAt.max)};
    const Rect window = Window();
    const Rect words = caption_.WorldRect();
    const float gap = kCaptionGap * words.Width() / caption_.Size().x;
    const Vec2 half = words.Size() / 2.0F;
    const Rect room{window.min + half + gap, window.max - half - gap};  // where the words' middle may stand
    const auto clampX = [&room](float x) { return std::clamp(x, room.min.x, room.max.x); };
    const bool handOnTheLeft = hand.Center().x < window.Center().x;
    // The words keep clear of the hand and what it shows, and the gap from the screen's buttons and panels.
    std::vector<Rect> apart{hand, pointedAt};
    for (const auto* others : {&buttons, &around.panels}) {
        for (const Rect& other : *others) apart.push_back({other.min - gap, other.max + gap});
    }
    const auto meet = [](const Rect& one, const Rect& other) {
        const Rect both = one.Intersection(other);
        return both.Width() > kTouching && both.Height() > kTouching;
    };
    const auto clear = [&apart, &meet](const Rect& at) {
        return std::none_of(apart.begin(), apart.end(), [&](const Rect& other) { return meet(at, other); });
    };
    const auto fits = [&](Vec2 at) { return room.Contains(at) && clear({at - half, at + half}); };
    // Below both; else beside the hand, under what it shows, or beside what it shows, on the side with more room;
    // else above both.
    const float aside = handOnTheLeft ? std::max(hand.max.x, pointedAt.max.x) + gap + half.x
                                      : std::min(hand.min.x, pointedAt.min.x) - gap - half.x;
    const Vec2 places[] = {
        {clampX(hand.Center().x), both.min.y - gap - half.y},
        {handOnTheLeft ? hand.max.x + gap + half.x : hand.min.x - gap - half.x, pointedAt.min.y - gap - half.y},
        {clampX(aside), pointedAt.Center().y},
        {clampX(hand.Center().x), both.max.y + gap + half.y},
    };
    std::vector<Vec2> candidates(std::begin(places), std::end(places));
    // Where a button stands in the way of each, the words slide up or down past it, no further than the hand and the
    // words are high together.
    const float reach = hand.Height() + words.Height();
    for (const Vec2 place : places) {
        std::vector<float> heights;
        for (const Rect& other : apart) {
            for (const float y : {other.max.y + gap + half.y, other.min.y - gap - half.y}) {
                if (std::abs(y - place.y) <= reach) heights.push_back(y);
            }
        }
        std::sort(heights.begin(), heights.end(),
                  [&place](float one, float other) { return std::abs(one - place.y) < std::abs(other - place.y); });
        for (const float y : heights) candidates.push_back({place.x, y});
    }
    // Then every other spot of the window, the nearest to the hand first.
    const auto away = [](const Rect& box, const Rect& from) {
        return glm::length(glm::max(glm::max(from.min - box.max, box.min - from.max), Vec2(0)));
    };
    std::vector<std::pair<float, Vec2>> spots;
    for (float y = room.min.y; y <= room.max.y; y += gap / 2) {
        for (float x = room.min.x; x <= room.max.x; x += gap / 2)
            spots.emplace_back(away({Vec2(x, y) - half, Vec2(x, y) + half}, hand), Vec2(x, y));
    }
    std::sort(spots.begin(), spots.end(), [](const auto& one, const auto& other) {
        return std::tie(one.first, one.second.y, one.second.x) < std::tie(other.first, other.second.y, other.second.x);
    });
    for (const auto& spot : spots) candidates.push_back(spot.second);
    // The first place that fits and leaves the most in sight: near the hand before all, then the fewest pieces
    // covered, then the fewest arrows; where each covers some, the nearest to the hand.
    const auto covered = [&meet](const Rect& at, const std::vector<Rect>& parts) {
        return static_cast<int>(
            std::count_if(parts.begin(), parts.end(), [&](const Rect& part) { return meet(at, part); }));
    };
    // On a board the words stand near the hand itself, elsewhere near the hand and what it shows.
    const Rect& nearTo = around.pieces.empty() && around.arrows.empty() ? both : hand;
    using Cost = std::tuple<bool, int, int, float>;
    std::optional<Cost> best;
    Vec2 chosen = glm::clamp(places[0], room.min, room.max);
    for (const Vec2 at : candidates) {
        if (!fits(at)) continue;
        const Rect box{at - half, at + half};
        const Cost cost{away(box, nearTo) > gap + reach, covered(box, around.pieces), covered(box, around.arrows),
                        away(box, hand)};
        if (!best || cost < *best) {
            best = cost;
            chosen = at;
        }
        if (std::get<0>(cost) == false && std::get<1>(cost) == 0 && std::get<2>(cost) == 0) break;
    }
    caption_.SetPosition(chosen);
}

// A hand that would leave the window is mirrored across the point it shows, which stays where it is; only when the
// other way does not fit either, the hand is moved in.
void HandDrawer::KeepInsideWindow() const {
    const Rect window = Window();
    MirrorIfItFitsBetter(window, 0, [](float turn) { return -turn; });       // across the upright line
    MirrorIfItFitsBetter(window, 1, [](float turn) { return 180 - turn; });  // across the level one
    hand_.SetPosition(Vec2(hand_.Position()) + Overflow(Reach(), window));
}

void HandDrawer::MirrorIfItFitsBetter(const Rect& window, int axis, float (*mirrored)(float)) const {
    const float before = std::abs(Overflow(Reach(), window)[axis]);
    if (before == 0) return;
    const bool flipped = hand_.LocalScale().x < 0;
    const Vec3 rotation = hand_.LocalEulerAngles();
    Turn(!flipped, {rotation.x, rotation.y, mirrored(rotation.z)});
    if (std::abs(Overflow(Reach(), window)[axis]) >= before) Turn(flipped, rotation);
}

}  // namespace Vantor
