/*
 * Binds a level's goals to the slots of the goals panel and tells other code where a goal's icon
 * is. The slots come from the references on the panel's node and outlast a level, while the
 * elements, the game pointer and the subscriptions last from `Init` to `CleanupGame`.
 */
#pragma once

#include <vector>

#include "app/game/contracts/i_game_hud.h"
#include "app/game/views/hud/i_game_hud_view.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/templates/references.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/targets/i_target_strategy.h"

namespace Vantor {

class IApplicationServices;

/// A goal's slot.
struct ObjectiveElementData {
    Node objective;
    Node tick;
    Ref<Image> elementIcon;
    Ref<Label> counter;

    void Members(MemberVisitor& member);
};

// `Init` picks either the single slot or the list, never both; the two colours are the counter's
// before and after its goal is reached.
struct ObjectiveElementReferences : References {
    ObjectiveElementData singleObjective;
    std::vector<ObjectiveElementData> objectives;
    Color counterColor;
    Color highlightColor;
    Ref<Animator> arrowAnimator;

    void Members(MemberVisitor& member) override;
};

/// The goals: one in the large slot, or as many as fit in the small ones.
class ObjectiveProgress final : public IObjectiveProgress, public IGameHudView {
public:
    ObjectiveProgress(IApplicationServices& services, Node go);

    void Init(IGame& game) override;
    void CleanupGame() override;

    // Needs a game, so it may be called only between `Init` and `CleanupGame`.
    Vec3 TargetPosition(int targetId) const override;
    Ref<Animator> ArrowAnimator() const { return references_->arrowAnimator; }

private:
    struct Element {
        ObjectiveElementData slot;
        // Not owned; its address also identifies the goal in `TargetPosition`.
        const ITargetStrategy* strategy = nullptr;
        Tween bounce{};
    };

    void AddElement(const ObjectiveElementData& slot, const GameTarget& target, ITargetStrategy& strategy);
    void UpdateCounter(Element& element, int progress);
    void Bounce(Element& element);

    IApplicationServices& services_;
    Ref<ObjectiveElementReferences> references_;
    std::vector<Element> elements_;
    IGame* game_ = nullptr;
    // Bounds the progress and landing subscriptions as well as the bounces.
    Lifetime untilCleanup_;
};

}  // namespace Vantor
