#pragma once

#include "app/common/contracts/primitives.h"

namespace Engine {
class IWindow;
}  // namespace Engine

namespace Vantor {

class IApplication;
class IGameStateService;
class IPlayerPrefsService;
class ISettingsService;
class TimeService;
struct GameConfig;

/// Asks for a rating at the levels that the content lists, once per build, and not within 30 days of the store's
/// page having been opened. It remembers both on the device.
class ReviewService {
public:
    static constexpr std::int64_t kDelay = 2'592'000'000;  ///< 30 days

    ReviewService(LifetimeRef life, const GameConfig& config, IWindow& window, const IApplication& app,
                  IPlayerPrefsService& prefs, const TimeService& time, const IGameStateService& state,
                  const ISettingsService& settings);

    /// How many review popups this device has shown.
    int ShownTimes() const { return shownTimes_; }
    /// The build, the time since the store's page was last opened and the player's level all allow it.
    bool ShouldShowReview() const;
    /// Opens the game's page in the platform's store, and so puts off the next question.
    void ShowMarketPage();
    /// Counts a popup, which is not asked again in this build.
    void OnReviewPopupShown();

private:
    bool IsNewVersion() const;
    bool IsDelayOver() const;
    bool IsListedLevel() const;

    LifetimeRef life_;
    const GameConfig& config_;
    IWindow& window_;
    const IApplication& app_;
    IPlayerPrefsService& prefs_;
    const TimeService& time_;
    const IGameStateService& state_;
    const ISettingsService& settings_;
    int shownTimes_ = 0;
};

}  // namespace Vantor
