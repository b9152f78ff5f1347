#pragma once

#include "app/foundation/rx_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/progress/kestrel_live_op_activator.h"
#include "app/liveops/progress/progress_event.h"
#include "app/liveops/progress/win_streak_event.h"

namespace Vantor {

/// A remote event with the manager and the activator that it is built from, in the order they are built.
template <class Model, class Activator, class Event>
struct RemoteLiveOp {
    explicit RemoteLiveOp(const LiveOpsPeers& peers)
        : manager(peers.time, peers.rx), activator(peers, manager), event(peers, activator, manager) {}

    LiveOpManager<Model> manager;
    Activator activator;
    Event event;
};

using ProgressEventLiveOp = RemoteLiveOp<ProgressEventKestrelModel, ProgressEventKestrelActivator, ProgressEvent>;
using WinStreakEventLiveOp = RemoteLiveOp<WinStreakEventKestrelModel, WinStreakEventKestrelActivator, WinStreakEvent>;

}  // namespace Vantor
