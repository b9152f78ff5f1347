#pragma once

#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/liveops/activator.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/live_op_models.h"

namespace Vantor {

struct LiveOpsPeers;

/// Chooses the star race's occurrence from the calendar: one that has begun and not ended, for a player of its level.
/// It chooses afresh after each start-up run, and again when a level ends, the level changes, the app returns or the
/// occurrence expires. A player who competes keeps the race of the stored id while it may run.
class StarRaceActivator final : public ILiveOpActivator {
public:
    StarRaceActivator(const LiveOpsPeers& peers, ILiveOpManager<StarRaceModel>& manager);

    void TryUpdateLiveOp() override;
    void UpdateLiveOp();
    bool IsActive(const LiveOpEntity<StarRaceModel>& entity) const;

private:
    void ChooseAfresh();
    LiveOpEntity<StarRaceModel> FindActiveLiveOp() const;
    bool IsInCompeteState();

    const LiveOpsPeers& peers_;
    ILiveOpManager<StarRaceModel>& manager_;
    ActivationTriggers<StarRaceModel> triggers_;
};

}  // namespace Vantor
