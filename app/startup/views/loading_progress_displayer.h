#pragma once

#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/ui/bases/view_references.h"
#include "engine/ui/slider.h"

namespace Vantor {

struct LoadingBarReferences : References {
    Ref<Slider> slider;
    std::vector<Ref<Label>> progressTexts;

    void Members(MemberVisitor& member) override;
};

/// Runs the bar ahead of the steps that are done, and the more slowly the more of them are left.
class LoadingProgressDisplayer {
public:
    LoadingProgressDisplayer(LifetimeRef lifetime, Ref<LoadingBarReferences> references);

    void OnStartLoading(int promisesCount) { maxProgress_ = promisesCount; }
    /// One more step is done.
    void UpdateProgress();

private:
    void UpdateProgressTexts(float share) const;

    Ref<LoadingBarReferences> references_;
    int progress_ = 0;
    int maxProgress_ = 0;
    Lifetime textsFollowBar_;
    Lifetime loadingProgress_;
};

}  // namespace Vantor
