#pragma once

namespace Jastrel::Gameplay {

class FieldModel;

enum class HitType {
    Common = 0,
    Boost = 1,  // a booster's clearing, which adds no score
};

inline HitType HitTypeFor(bool scores) {
    return scores ? HitType::Common : HitType::Boost;
}

/// One hit, as it is described to a reaction and its animator.
struct HitContext {
    HitType hitType = HitType::Common;
    int hitPoints = 0;  // what a bollard or a stack of cones has left

    bool operator==(const HitContext&) const = default;
};

/// A hit that the field's view carries out itself.
class IHitAction {
public:
    virtual ~IHitAction() = default;

    virtual void Execute(FieldModel& model) = 0;
    /// Called by the action when its work is done.
    virtual void Complete(FieldModel& model) = 0;
};

}  // namespace Jastrel::Gameplay
