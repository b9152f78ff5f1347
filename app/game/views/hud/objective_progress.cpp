/*
 * Fills the goal slots when a level starts and keeps their counters in step with the strategies
 * that track the goals. `Init` turns the goals that fit into elements, whose subscriptions then
 * drive `UpdateCounter` and, for landing goals, `Bounce`. `CleanupGame` ends those subscriptions
 * and hides the slots. It must run between two levels, because `Init` only appends to the
 * elements.
 */
#include "app/game/views/hud/objective_progress.h"

#include <stdexcept>

#include "app/assets/car_tween_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {
namespace {

constexpr float kBounceOffset = 0.1F;
constexpr float kBounceSeconds = 0.5F;

// Without a game this throws `std::logic_error`, so a position asked for between levels does not
// read through a null pointer.
ITargetStrategy& StrategyOf(const IGame* game, int targetId) {
    if (game == nullptr) throw std::logic_error("The goals panel has no game");
    return *game->Controller().TargetController().Strategies()[targetId];
}

}  // namespace

void ObjectiveElementData::Members(MemberVisitor& member) {
    member("Objective", objective, ".");
    member("Tick", tick);
    member("ElementIcon", elementIcon);
    member("Counter", counter);
}

void ObjectiveElementReferences::Members(MemberVisitor& member) {
    member("SingleObjective", singleObjective);
    member("Objectives", objectives);
    member("CounterColor", counterColor);
    member("HighlightColor", highlightColor);
    member("HighlightArrowAnimator", arrowAnimator);
}

ObjectiveProgress::ObjectiveProgress(IApplicationServices& services, Node go)
    : services_(services), references_(go.GetOrAdd<ObjectiveElementReferences>()) {
    CleanupGame();
}

void ObjectiveProgress::Init(IGame& game) {
    game_ = &game;
    const auto& goals = game.Settings().targets.Ordered();
    // Fewer than two goals use the large slot alone. With five goals and four small slots, the
    // first four get a slot and the fifth has no element.
    const auto slots = goals.size() < 2 ? std::vector{references_->singleObjective} : references_->objectives;
    for (std::size_t i = 0; i < std::min(goals.size(), slots.size()); ++i) {
        AddElement(slots[i], goals[i].value, StrategyOf(game_, goals[i].id));
    }
}

void ObjectiveProgress::CleanupGame() {
    // The subscriptions end first, since their callbacks index into `elements_`, which is emptied
    // next.
    untilCleanup_.Renew();
    elements_.clear();
    game_ = nullptr;
    references_->singleObjective.objective.SetActive(false);
    for (const ObjectiveElementData& slot : references_->objectives) slot.objective.SetActive(false);
}

void ObjectiveProgress::AddElement(const ObjectiveElementData& slot, const GameTarget& target,
                                   ITargetStrategy& strategy) {
    slot.objective.SetActive(true);
    // A bounce cut short by a cleanup may have left the slot at another scale.
    slot.objective.SetLocalScale(1);
    slot.tick.SetActive(false);
    slot.counter->SetColor(references_->counterColor);
    slot.elementIcon->SetSprite(services_.SpriteFactoryService().Get(target.view.sprite));

    // The callbacks keep this index, because a later `push_back` may reallocate the vector and
    // leave a reference dangling.
    const std::size_t index = elements_.size();
    elements_.push_back({.slot = slot, .strategy = &strategy});
    UpdateCounter(elements_[index], strategy.Progress().current);
    strategy.OnProgressChanged().Subscribe(untilCleanup_,
                                           [this, index](int progress) { UpdateCounter(elements_[index], progress); });
    // Only what lands bounces its icon, once a landing; every other goal's count and its tick say enough.
    if (auto* const aircraft = dynamic_cast<ILandingTargetStrategy*>(&strategy)) {
        aircraft->OnLanded().Subscribe(untilCleanup_, [this, index] { Bounce(elements_[index]); });
    }
}

void ObjectiveProgress::UpdateCounter(Element& element, int progress) {
    const int total = element.strategy->Progress().total;
    element.slot.counter->SetText(ProgressModel{progress, total}.ToString());
    // At 19 of 20 only the text changes; at 20 of 20 the counter is highlighted and the tick
    // appears, until `AddElement` sets the slot up again.
    if (progress != total) return;
    element.slot.counter->SetColor(references_->highlightColor);
    element.slot.tick.SetActive(true);
}

void ObjectiveProgress::Bounce(Element& element) {
    // A landing during a running bounce starts no second one, so two scalings never work on the
    // same slot.
    if (element.bounce.IsActive()) return;
    element.bounce =
        services_.TweenService().ScaleUpAndDown(untilCleanup_, element.slot.objective, kBounceOffset, kBounceSeconds);
}

Vec3 ObjectiveProgress::TargetPosition(int targetId) const {
    const ITargetStrategy& strategy = StrategyOf(game_, targetId);
    const auto hasIt = [&](const Element& element) { return element.strategy == &strategy; };
    // The search stops one short of the end, so the last element is also the fallback: a goal that
    // got no slot is given the last icon's position.
    return std::find_if(elements_.begin(), elements_.end() - 1, hasIt)->slot.elementIcon->GetNode().Position();
}

}  // namespace Vantor
