/*
 * Keeps the tutorial state that outlasts a single game: the first-time flow with its boards, and
 * three switches that turn automatic behaviour off. `TutorialService` owns the `FTUEProcessor` and
 * hands it out as a read-only provider. Until the first settings event has led to `Settle`, that
 * provider answers 0 and an empty list.
 */
#pragma once

#include "app/tutorial/contracts/i_tutorial_service.h"

namespace Vantor {

class IBoardService;
class ICarPlayerPrefsService;
class ISettingsService;

/// A first-time flow is only ever continued: a player who has none stored is in none.
class FTUEProcessor final : public IFtueProvider {
public:
    // These keys name saved data. Under a changed flow key a player's flow is not found, and
    // `Settle` then takes the player out of it.
    static constexpr char kFlowKey[] = "FTUE_flow";
    static constexpr char kBoardsKey[] = "FTUE_boards";
    static constexpr char kNoLandingPageIndex[] = "FTUE_noLanding";

    FTUEProcessor(ICarPlayerPrefsService& prefs, ISettingsService& settings, IBoardService& boards)
        : prefs_(prefs), settings_(settings), boardService_(boards) {}

    /// Needs the content, and the boards that come with it.
    void Settle();

    int Flow() const override { return flow_; }
    const std::vector<int>& FTUEBoards() const override { return boards_; }
    int NoLandingPageBetweenLevels() const override { return noLandingPageBetweenLevels_; }

private:
    bool AreValid(const std::vector<int>& boardIds) const;
    void Store(int flow, int noLandingLevel);

    ICarPlayerPrefsService& prefs_;
    ISettingsService& settings_;
    IBoardService& boardService_;
    // 0 before `Settle`; afterwards -1 for no flow, or else the stored flow.
    int flow_ = 0;
    // Stays empty when `Settle` finds no flow, and then no boards are swapped.
    std::vector<int> boards_;
    int noLandingPageBetweenLevels_ = 0;
};

class TutorialService final : public ITutorialService {
public:
    TutorialService(LifetimeRef life, ICarPlayerPrefsService& prefs, ISettingsService& settings, IBoardService& boards);

    const IFtueProvider& FTUEProvider() const override { return processor_; }

    bool DisableTutorial() const override { return disableTutorial_; }
    bool DisableForceLaunchFirstLevel() const override { return disableForceLaunchFirstLevel_; }
    bool DisableForceLoadNextLevel() const override { return disableForceLoadNextLevel_; }
    void SetDisableTutorial(bool state) override { disableTutorial_ = state; }
    void SetDisableForceLaunchFirstLevel(bool state) override { disableForceLaunchFirstLevel_ = state; }
    void SetDisableLoadNextLevel(bool state) override { disableForceLoadNextLevel_ = state; }

private:
    FTUEProcessor processor_;
    // The switches live in memory and start as false. This one is read when a game starts, so
    // setting it does not stop a tutorial that is already running.
    bool disableTutorial_ = false;
    bool disableForceLaunchFirstLevel_ = false;
    bool disableForceLoadNextLevel_ = false;
    Lifetime untilFirstContent_;
};

}  // namespace Vantor
