/*
 * Declares three reporters for play itself: the course of a level, the free-boost icon in the HUD,
 * and the popups that end or interrupt a level. Each inherits the sending helper privately, so
 * callers see just the contract's methods. The popup reporter keeps no state of its own: its
 * public methods differ in the name they hand to one private sender.
 */
#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/game_analytics.h"

namespace Vantor {

class CarGameAnalytics final : public IGameAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void GameStart(const IGame& game, std::string_view boardRules) override;
    void GameLost(const IGame& game, std::string_view boardRules) override;
    void GameQuit(const IGame& game, std::string_view boardRules) override;
    void GameAbandoned(const IGame& game, std::string_view boardRules) override;
    void GameWon(const IGame& game, std::string_view boardRules) override;
    void LifeLost(const IGame& game, std::string_view boardRules) override;
    void DoubleReward(const IGame& game, std::string_view boardRules) override;
    void GameplayBonus(GameplayBonusType bonusType, std::string_view bonusName) override;

private:
    void GameLeft(const IGame& game, std::string_view boardRules, std::string_view how, std::string_view result);
    int LevelCoins(const IGame& game) const;
};

class GameHudAnalytics final : public IGameHudAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void FreeBoostIcon(std::string_view name) override;
};

class LevelEndPopupAnalytics final : public ILevelEndPopupAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void LevelWonPopupShow() override { Shown("level_won_popup"); }
    void LevelLosePopupShow() override { Shown("level_lose_popup"); }
    void NormalQuitLevelPopupShow() override { Shown("quit_level_popup"); }
    void InfinityLivesQuitLevelPopupShow() override { Shown("infinity_lives_quit_level_popup"); }
    void NewFlowQuitLevelPopupShow() override { Shown("new_flow_quit_level_popup"); }
    // The reported name puts the win streak near its end, unlike the method's name. Reports carry
    // the string, so renaming the method does not change them.
    void WinStreakInfinityLivesQuitLevelPopupShow() override { Shown("infinity_lives_quit_level_win_streak_popup"); }
    // Goes out as "no_moves", so look for that word in the reports.
    void DefaultBuyContinuesPopupShow() override { Shown("no_moves"); }

private:
    // The name takes the third place of the head: `LevelWonPopupShow` sends "open", "gameplay",
    // "level_won_popup", "popup".
    void Shown(std::string_view popup) const { Send({"open", "gameplay", popup, "popup"}); }
};

}  // namespace Vantor
