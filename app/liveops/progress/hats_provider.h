#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "shared/ordered_map.h"

namespace Vantor {

struct LiveOpsPeers;

/// Checks a hat's entry in a configuration, and its downloaded assets. Every problem is reported to the crash log.
class ProgressEventHatValidator {
public:
    using LogDetails = std::function<void(const std::string&)>;
    using LogException = std::function<void(const std::string&)>;

    /// Reports to the crash log.
    explicit ProgressEventHatValidator(const LiveOpsPeers& peers);
    /// Throws when either action is missing.
    ProgressEventHatValidator(const LiveOpsPeers& peers, LogDetails logDetails, LogException logException);

    bool IsValidConfig(const ProgressEventHatReskin& hat) const;
    bool ValidateHatAssets(const ProgressEventHatReskin& hat) const;

private:
    const LiveOpsPeers& peers_;
    LogDetails logDetails_;
    LogException logException_;
};

/// The hats that the progress event's steps dress the boards in. A hat whose entry is incomplete, or whose assets
/// did not arrive with the first download of the run, gives way to the built-in one.
class ProgressEventHatsProvider final : public IProgressEventHatsProvider {
public:
    explicit ProgressEventHatsProvider(const LiveOpsPeers& peers);
    ProgressEventHatsProvider(const LiveOpsPeers& peers, ProgressEventHatValidator validator);

    static ProgressEventHatReskin DefaultHat();

    std::vector<ProgressEventHatReskin> ProcessHatReskinsToUse(const ProgressEventConfig& config) override;
    bool AllReskinsAreValid() const override { return allReskinsAreValid_; }
    /// The default hat for an empty id, and for one that is not in use.
    ProgressEventHatReskin GetHatReskin(const std::string& hatReskinID) const;

private:
    void CheckAssets();

    const LiveOpsPeers& peers_;
    ProgressEventHatValidator validator_;
    OrderedMap<std::string, ProgressEventHatReskin> hatReskins_;
    /// Those that failed a check stay out for the rest of the run, however often they are offered.
    std::vector<std::string> rejected_;
    bool allReskinsAreValid_ = true;
    Lifetime waiting_;
};

}  // namespace Vantor
