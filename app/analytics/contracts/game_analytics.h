/*
 * Interfaces for reporting the course of a game, its on-screen display and the popups at the end
 * of a level. Game events take the game and the board's rules as arguments, so the caller supplies
 * the state that belongs to the event.
 */
#pragma once

#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/enum_names.h"

namespace Vantor {

class IGame;

// `EnumName` gives the text of a value, so `match4` can be reported under its own name.
CARPOOL_ENUM(GameplayBonusType, match4, match5, garage, add_moves);

/// `boardRules` is the text of `IGameLogger::GetBoardRules`.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void GameStart(const IGame& game, std::string_view boardRules) = 0;
    virtual void GameLost(const IGame& game, std::string_view boardRules) = 0;
    virtual void GameQuit(const IGame& game, std::string_view boardRules) = 0;
    /// The app went to the background in the middle of the game.
    virtual void GameAbandoned(const IGame& game, std::string_view boardRules) = 0;
    virtual void GameWon(const IGame& game, std::string_view boardRules) = 0;
    virtual void LifeLost(const IGame& game, std::string_view boardRules) = 0;
    virtual void DoubleReward(const IGame& game, std::string_view boardRules) = 0;
    // Unlike the other operations here, takes neither the game nor the board's rules.
    virtual void GameplayBonus(GameplayBonusType bonusType, std::string_view bonusName) = 0;
};

class IGameHudAnalytics {
public:
    virtual ~IGameHudAnalytics() = default;

    virtual void FreeBoostIcon(std::string_view name) = 0;
};

// The variants of the quit popup have an operation each and take no arguments, so the caller
// chooses the variant by the call.
class ILevelEndPopupAnalytics {
public:
    virtual ~ILevelEndPopupAnalytics() = default;

    virtual void LevelWonPopupShow() = 0;
    virtual void LevelLosePopupShow() = 0;
    virtual void NormalQuitLevelPopupShow() = 0;
    virtual void InfinityLivesQuitLevelPopupShow() = 0;
    virtual void NewFlowQuitLevelPopupShow() = 0;
    virtual void WinStreakInfinityLivesQuitLevelPopupShow() = 0;
    virtual void DefaultBuyContinuesPopupShow() = 0;
};

}  // namespace Vantor
