#pragma once

#include <filesystem>
#include <utility>

#include "gameplay/board/i_gameplay_content_settings.h"

namespace Jastrel::Gameplay {

/// The tables that the rules need, as rows.
class RuleTables : public IGameplayContentSettings {
public:
    RuleTables(std::vector<Target> targets, std::vector<Blocker> blockers, std::vector<Score> scores)
        : targets_(std::move(targets)), blockers_(std::move(blockers)), scores_(std::move(scores)) {}

    const std::vector<Score>& GetScores() const override { return scores_; }
    const std::vector<Target>& GetTargets() const override { return targets_; }
    const std::vector<Blocker>& GetBlockers() const override { return blockers_; }
    const Target* FindTarget(int id) const override;

private:
    std::vector<Target> targets_;
    std::vector<Blocker> blockers_;
    std::vector<Score> scores_;
};

/// The tables that the rules need, read straight from the editable content.
class ContentTables final : public RuleTables {
public:
    struct Switches {
        bool newBoostBehaviour = false;
        bool boostGoalClear = false;
        int garageUnlockLevel = 0;

        static void Members(auto& member) {
            member("newBoostBehaviour", &Switches::newBoostBehaviour);
            member("boostGoalClear", &Switches::boostGoalClear);
            member("garageUnlockLevel", &Switches::garageUnlockLevel);
        }
    };

    /// Throws an error that names the file.
    explicit ContentTables(const std::filesystem::path& contentFolder);

    const Switches& Gatekeeper() const { return gatekeeper_; }

private:
    Switches gatekeeper_;
};

/// The nearest "content" folder above the running program, or else above the working folder. Throws without one.
std::filesystem::path FindContentFolder();

}  // namespace Jastrel::Gameplay
