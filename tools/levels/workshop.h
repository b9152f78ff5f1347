#pragma once

#include <iosfwd>

#include "tools/levels/check/problems.h"
#include "tools/levels/play/trials.h"

namespace Levels {

/// The commands that work on many levels. Each reports a level's problems with its file, and goes on to the next.
class Workshop {
public:
    /// Numbers and ranges such as "8-20". None stands for every level.
    using Selection = std::vector<std::string>;

    Workshop(TrialRunner runner, std::ostream& out) : runner_(runner), library_(runner.library), out_(out) {}

    /// Checks, tunes, solves and rates each sketch, or the selected ones. Only a level that passes is written.
    void Make(std::string_view sketches, const Selection& selection);
    void Sketches(const Selection& selection);
    /// Solves again too, since new seeds need new solutions.
    void Tune(const Selection& selection);
    void Solve(const Selection& selection);
    void Rate(const Selection& selection, const std::optional<std::filesystem::path>& plot);
    /// With no selection, also the set as a whole and the tables.
    void Check(const Selection& selection, const std::filesystem::path& spriteIndex);

    int ProblemCount() const { return problemCount_; }

private:
    std::vector<Slot> Select(const Selection& selection) const;
    void ForEach(const std::vector<Slot>& slots, const std::function<void(const Slot&, Problems&)>& work);
    void Finish(const Slot& slot, LevelRecord record, Problems& problems);
    Rating RateOne(const Slot& slot, const LevelRecord& record, Problems& problems);
    void Report(std::string_view place, const Problems& problems);
    std::string PlaceOf(const Slot& slot) const;

    TrialRunner runner_;
    const LevelLibrary& library_;
    std::ostream& out_;
    int problemCount_ = 0;
};

}  // namespace Levels
