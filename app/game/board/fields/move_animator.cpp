/*
 * Moves a field's node in a straight line with a single tween, and hangs smoke, dust, brakes and
 * sounds on that same tween. Animate ends the previous move, stores the new one and starts the
 * tween; from then on Advance places the node and AddFlourishes has calls made at set times. Those
 * callbacks read the stored move and heading when they run, not when they are set up, so both must
 * stay unchanged until the tween has ended.
 */
#include "app/game/board/fields/move_animator.h"

#include <array>
#include <cstdlib>
#include <utility>

#include "app/assets/animation_curve_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/contracts/animation_type.h"
#include "app/assets/contracts/i_car_animation_service.h"
#include "app/common/model/animation_hashes.h"
#include "app/game/board/board_view.h"
#include "engine/scene/scene.h"
#include "gameplay/field/field_creator_utils.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/setup/game_presentation.h"

namespace Vantor {
namespace {

constexpr float kRollerDelay = 0.35F;
/// The part of a drive after which the car is at its furthest, and the brakes bite.
constexpr float kBrakePoint = 0.72F;
/// In cells, so that a trail is as thick at any frame rate.
constexpr float kPuffSpacing = 0.45F;

// Adds the distances along both axes: from (2, 3) to (2, 7) is 4 cells.
int CellsOf(const FieldMove& move) {
    return std::abs(move.destination.x - move.source.x) + std::abs(move.destination.y - move.source.y);
}

// Rows count downwards, so a smaller y means UP. A move that ends where it began has no heading.
Direction HeadingOf(const FieldMove& move) {
    const Point way = move.destination - move.source;
    if (way.x != 0) return way.x < 0 ? Direction::LEFT : Direction::RIGHT;
    if (way.y != 0) return way.y < 0 ? Direction::UP : Direction::DOWN;
    return Direction::NONE;
}

bool RaisesSmoke(MoveKind kind) {
    return kind == MoveKind::Drive || kind == MoveKind::Escape || kind == MoveKind::Park;
}

}  // namespace

void MoveAnimator::Animate(const FieldMove& move) {
    // Must come before move_ is replaced: completing the old tween still goes through Advance,
    // which has to see the old destination. It also ends the engine loop of a Road move.
    Finish();
    move_ = move;
    heading_ = HeadingOf(move);
    lastPuff_ = board_.PositionOf(move.source);
    // Not a tween of the node, which the field may change on the way.
    tween_ = Tween(field_.Life(), board_.Peers().scene)
                 .Value(0, 1, move.seconds, [this](float progress) { Advance(progress); }, CurveOf(move));
    // Without a heading there is no step and no angle for the effects to use, so such a move stays
    // plain.
    if (heading_ != Direction::NONE) AddFlourishes();
}

void MoveAnimator::Stop() {
    // The loop is otherwise stopped by the tween's completion, so a move that is killed has to
    // silence it here.
    tween_.Kill();
    StopEngine();
}

Curve MoveAnimator::CurveOf(const FieldMove& move) const {
    using namespace AnimationReference;
    AnimationCurveService& curves = board_.Peers().curves;
    switch (move.kind) {
        // The curve depends on the length of the move for these kinds and for the default, which
        // also serves Drive and Park.
        case MoveKind::Escape: return curves.GetCurve(GetOutOfBoundsAnimationTypeByDiff(CellsOf(move)));
        case MoveKind::Police: return curves.GetCurve(GetPoliceAnimationTypeByDiff(CellsOf(move)));
        case MoveKind::Roll: return curves.GetCurve(AnimationType::RollerMove);
        case MoveKind::Rail: return Ease::Linear;
        case MoveKind::Road: return Ease::InOutQuint;
        default: return curves.GetCurve(GetAnimationTypeByDiff(CellsOf(move)));
    }
}

void MoveAnimator::Advance(float progress) {
    // The mix is not clamped, so a curve may carry the car past its destination and back: a
    // progress of 1.05 on a 4-cell move is 0.2 cells too far.
    const Vec2 position = glm::mix(board_.PositionOf(move_.source), board_.PositionOf(move_.destination), progress);
    field_.Go().SetLocalPosition(position);
    if (RaisesSmoke(move_.kind)) TrailSmoke(position);
}

void MoveAnimator::AddFlourishes() {
    const auto at = [this](float seconds, std::function<void()> call) { tween_.At(seconds).Call(std::move(call)); };
    switch (move_.kind) {
        case MoveKind::Drive:
            // A move of 0.5 seconds brakes at 0.36.
            at(kBrakePoint * move_.seconds, [this] {
                Brake();
                CheckSign();
            });
            break;
        case MoveKind::Park:
            // The rules take the taxi away as it arrives.
            at(kBrakePoint * move_.seconds, [this] { PlayGoalSound(); });
            break;
        case MoveKind::Escape:
            // The ambulance sounds as it sets off, while the dust waits until the car reaches the
            // board's outline.
            if (FieldCreatorUtils::IsAmbulanceMovement(field_.Model(), board_.Targets())) PlayGoalSound();
            at(Durations::EscapeToOutline(CellsOf(move_)), [this] { PlayExitDust(); });
            break;
        // Bound to the node's lifetime and not the field's, because the glow follows this very
        // node and must let go when it returns to its pool.
        case MoveKind::Police: board_.ShowPoliceGlow(field_.NodeLife(), field_.Go(), CellsOf(move_), heading_); break;
        case MoveKind::Roll: at(kRollerDelay, [this] { PlayRollerDust(); }); break;
        case MoveKind::Road: StartEngine(); break;
        case MoveKind::Rail: break;
    }
}

// None within a cell of the end, where the car has stopped pulling.
void MoveAnimator::TrailSmoke(Vec2 position) {
    const float cell = board_.PositionProvider().GetFieldSize();
    const Vec2 destination = board_.PositionOf(move_.destination);
    // A loop, since one slow frame can cover several spacings. If the car is a whole cell past the
    // last puff, puffs appear at 0 and 0.45, and the next is due at 0.9. A move of one cell raises
    // none, as its start is already too near the end.
    while (glm::distance(lastPuff_, position) >= kPuffSpacing * cell &&
           glm::distance(lastPuff_, destination) > 1.01F * cell) {
        PlaySmoke(lastPuff_, 1.15F);
        lastPuff_ += glm::normalize(position - lastPuff_) * (kPuffSpacing * cell);
    }
}

// Two large puffs on the kerb, either side of the car.
void MoveAnimator::PlayExitDust() const {
    // Needs a real heading, because the step is dereferenced. Animate ensures this by adding no
    // flourishes to a move without one.
    const Vec2 ahead = WorldStep(*DirectionUtils::Step(heading_)) * board_.PositionProvider().GetFieldSize();
    const Vec2 outline = board_.PositionOf(move_.destination) - 0.55F * ahead;
    // Swapping x and y turns a step along one axis into the other axis: (1, 0) becomes (0, 1). The
    // puffs lie 0.2 cells to either side.
    for (const float side : {-0.2F, 0.2F}) PlaySmoke(outline + side * Vec2(ahead.y, ahead.x), 1.7F);
}

void MoveAnimator::PlaySmoke(Vec2 position, float size) const {
    board_.Place(board_.Peers().effects->GetDriveSmokeAnimation(), Vec3(position, 0))
        .SetScale(Vec2(size * board_.PositionProvider().GetTileScale()))
        .SetRotation(DirectionUtils::Angle(heading_))
        .PlayAnimation();
}

void MoveAnimator::PlayRollerDust() const {
    const Vec3 start(board_.PositionOf(move_.source), 0);
    board_.Place(board_.Peers().effects->GetRollerAnimation(), start)
        .SetRotation(DirectionUtils::Angle(heading_))
        .PlayAnimation();
}

// A car that was hit on its way has something else to show.
void MoveAnimator::Brake() const {
    constexpr std::array kTriggers{"", "brakeLeft", "brakeDown", "brakeRight", "brakeUp"};  // by Direction value
    const Ref<Animator> animator = field_.GetAnimator();
    if (animator && animator->CurrentState() == AnimatorKey("Rest")) {
        animator->SetTrigger(kTriggers.at(static_cast<size_t>(heading_)));
    }
}

void MoveAnimator::CheckSign() {
    // The flag is set even if there is no sign, so only the first drive that gets this far looks
    // for one.
    if (std::exchange(wasSignChecked_, true)) return;
    const TileModel* const tile = board_.Controller().GetTile(move_.destination);
    if (tile != nullptr && tile->Sign() != Direction::NONE) board_.Peers().audio->Play("sign_turn");
}

void MoveAnimator::PlayGoalSound() const {
    // Stays silent for a field that is no goal, and for a goal without a sound of its own.
    const GameTarget* const goal = board_.Targets().TryGet(field_.Model().Id());
    if (goal != nullptr && !goal->view.completeSfx.empty()) board_.Peers().audio->Play(goal->view.completeSfx);
}

void MoveAnimator::StartEngine() {
    const bool isRally = board_.Targets().IsIdOfType(field_.Model().Id(), TargetType::Rally);
    field_.PlayAnimation(isRally ? AnimationHashes::kDust : AnimationHashes::kRace);
    engine_ = &board_.Peers().audio->GetSoundClip(isRally ? "rally_car_loop" : "bolid_loop").PlayLooping();
    // Also runs when Finish cuts the move short, so the next StartEngine does not overwrite a loop
    // that is still playing.
    tween_.OnComplete([this] { StopEngine(); });
}

void MoveAnimator::StopEngine() {
    // Clearing the pointer first makes a second call harmless, such as a Stop after the move has
    // completed.
    if (engine_ != nullptr) std::exchange(engine_, nullptr)->StopLooping();
}

}  // namespace Vantor
