/*
 * Reports tutorials and forced launches as switched off for good: the setters discard their
 * argument, so the getters return true even after a call with false.
 */
#pragma once

#include "app/contracts/tutorial/i_tutorial_service.h"

namespace Vantor {

/// No player is in a first-time flow, and no level is forced on anybody.
class EmptyTutorialService final : public ITutorialService, IFtueProvider {
public:
    const IFtueProvider& FTUEProvider() const override { return *this; }

    bool DisableTutorial() const override { return true; }
    bool DisableForceLaunchFirstLevel() const override { return true; }
    bool DisableForceLoadNextLevel() const override { return true; }
    void SetDisableTutorial(bool) override {}
    void SetDisableForceLaunchFirstLevel(bool) override {}
    void SetDisableLoadNextLevel(bool) override {}

private:
    // Private here, so callers reach it through the reference from FTUEProvider.
    int Flow() const override { return -1; }
    const std::vector<int>& FTUEBoards() const override { return noBoards_; }
    int NoLandingPageBetweenLevels() const override { return 0; }

    // Stays empty; it is a member because FTUEBoards returns a reference that must outlive the
    // call.
    std::vector<int> noBoards_;
};

}  // namespace Vantor
