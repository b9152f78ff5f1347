#pragma once

#include <vector>

#include "gameplay/board/block_state_remover.h"
#include "gameplay/board/life_cycle.h"
#include "gameplay/field/field_model.h"

namespace Jastrel::Gameplay {

struct MatchedCar {
    int runLength = 0;  // of the first run that the car was found in
    FieldModel* car = nullptr;
};

/// Every matched car once, in the order of the runs.
using MatchList = std::vector<MatchedCar>;

class IMatchController : public IGameplayUpdatable, public Initializable, public Destroyable {
public:
    /// Once per run, before its cars are hit.
    virtual Event<const FieldList&>& OnCarsMatched() = 0;
    /// After every search, also one that found nothing.
    virtual Event<>& OnCarMatchFinished() = 0;
    virtual BlockStateRemover& Remover() = 0;

    /// Not a mere query: it scores, rewards and announces each run. A list that is not empty must go to `Run`.
    virtual MatchList FindMatches() = 0;
    /// Hits the cars, or takes a layer off those that are blocked or tarred. True when there was something to do.
    virtual bool Run(const MatchList& matches) = 0;
};

}  // namespace Jastrel::Gameplay
