/*
 * Gives each kind of vehicle its own group, and lets a random free field of a group play its idle
 * animation whenever the group's countdown runs out. Refresh fills the groups from the model,
 * Update counts down both the groups and the fields in them, and Pick starts a field. A field's
 * own countdown is kept in its view, where a raised forceStop makes the next Update drop the field
 * from its group until Refresh collects it again.
 */
#include "app/game/board/fields/idle_animation_controller.h"

#include "app/common/model/animation_hashes.h"
#include "app/game/board/board_view.h"
#include "engine/platform/i_platform.h"
#include "gameplay/level/targets_info.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr float kDelay = 0.5F;

const char* GetAnimationByDirection(Direction direction) {
    switch (direction) {
        case Direction::RIGHT: return AnimationHashes::kIdleRight;
        case Direction::LEFT: return AnimationHashes::kIdleLeft;
        case Direction::UP: return AnimationHashes::kIdleUp;
        default: return AnimationHashes::kIdleDown;
    }
}

}  // namespace

IdleAnimationController::IdleAnimationController(BoardView& board) : board_(board) {
    // Builds a predicate for one kind of goal. It keeps a reference to the board's targets, so
    // those must live as long as the groups do.
    const auto goal = [&goals = board.Targets()](auto types) {
        return [&goals, types](const FieldModel& field) {
            return field.HasType(FieldType::Target) && goals.IsIdOfType(field.Id(), types);
        };
    };
    const auto isCar = [](const FieldModel& field) { return field.HasType(FieldType::Car); };
    const auto isTruck = [](const FieldModel& field) {
        return field.HasType(FieldType::Runner) || field.HasType(FieldType::Plow);
    };
    groups_ = {
        {isCar, {0.583F, 2.5F, false}},
        {isTruck, {1.7F, 4, true}},
        {goal(TargetType::Ambulance), {1.7F, 4, true}},
        {goal(TargetsInfo::kRailVehicles), {0.767F, 5, true}},
        {goal(TargetType::Wreck), {2.267F, 5, false}},
    };
}

void IdleAnimationController::Refresh() {
    for (Group& group : groups_) {
        group.time = kDelay;
        group.units.clear();
        for (const FieldModel* model : board_.Game().Model().FindFields(group.predicate)) {
            FieldView* const view = board_.FindField(*model);
            if (view == nullptr) continue;
            // Lets a field that was stopped during the last move stir again. Its remaining time
            // stays, so an animation that is still running is not started over.
            view->IdleAnimation().forceStop = false;
            group.units.push_back(view);
        }
    }
}

void IdleAnimationController::Update(float deltaTime) {
    for (Group& group : groups_) {
        std::erase_if(group.units, [](FieldView* view) { return view->IdleAnimation().forceStop; });
        for (FieldView* view : group.units) view->IdleAnimation().time -= deltaTime;
        group.time -= deltaTime;
        // When no field is free, Pick leaves the time below zero, and the group tries again on the
        // next frame.
        if (group.time < 0) Pick(group);
    }
}

void IdleAnimationController::Pick(Group& group) const {
    std::vector<FieldView*> free = group.units;
    std::erase_if(free, [](FieldView* view) { return view->IdleAnimation().IsAnimating(); });
    if (free.empty()) return;

    // Counts the busy fields too. Ten cars with an offset of 2.5 give a pick every 0.25 seconds,
    // so with 0.583 seconds per animation up to three can overlap.
    group.time = group.style.offset / static_cast<float>(group.units.size());
    const int pick = board_.Peers().random.Range(0, static_cast<int>(free.size()));
    FieldView& view = *free[static_cast<size_t>(pick)];
    view.IdleAnimation().time = group.style.duration;
    if (const Ref<Animator> animator = view.GetAnimator()) {
        animator->SetTrigger(group.style.byDirection ? GetAnimationByDirection(view.Model().Direction())
                                                     : AnimationHashes::kIdle);
    }
}

}  // namespace Vantor
