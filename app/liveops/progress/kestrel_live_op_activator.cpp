/*
 * Instantiates the activator template for both Kestrel models, compiling its members here even
 * when unused.
 */
#include "app/liveops/progress/kestrel_live_op_activator.h"

namespace Vantor {

template class KestrelLiveOpActivator<ProgressEventKestrelModel, ProgressEventConfig>;
template class KestrelLiveOpActivator<WinStreakEventKestrelModel, WinStreakEventConfig>;

}  // namespace Vantor
