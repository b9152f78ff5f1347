/*
 * Gives the losing tests a player with a fixed purse, a level of one move and a record of settled
 * games. The constructor sets the coins and subscribes to the settling event, so results holds the
 * outcomes in order from then on. Tests change settings through Content, open popups through
 * Popups, and use the waiting helpers before they check the outcome.
 */
#pragma once

#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/rules/board_controller_base.h"
#include "tests/journeys/hud/hud_game.h"

namespace Vantor {

/// A player with coins, and a level of one move.
class LosingGame : public HudGame {
public:
    static constexpr int kCoins = 1000;
    static constexpr Point kWinningArrow{0, 0};
    static constexpr Point kIdleArrow{0, 1};  // its car drives through
    static constexpr char kOneMove[] = R"(moves: 1
        cars: R9
        >  .  .  R  R  bin
        >  .  .  .  .  .)";

    explicit LosingGame(int level = kEverythingUnlocked, PixelSize screen = {540, 960})
        : LosingGame(level, {}, screen) {}
    /// `prepare` runs before the first frame, as to add doubles.
    LosingGame(int level, const Prepare& prepare, PixelSize screen = {540, 960}) : HudGame(level, prepare, screen) {
        SetCoins(kCoins);
        // The subscription is bound to listening_, which is declared after results and therefore
        // destroyed before it. Keep that order, as the callback writes into results.
        Play().OnGameSettle().Subscribe(listening_, [this](GameResult result) { results.push_back(result); });
    }

    ILosingPopups& Popups() { return Views().Popups().Losing(); }
    Settings& Content() { return ApplicationServices().SettingsService().Content(); }
    void SetLosingFlow(bool enable) { Content().losingFlow->enable = enable; }

    int Coins();
    void SetCoins(int coins);
    ILifeService& Lifes();
    int Stock(BoostType type) { return State().boosts.GetBoostCount(type); }
    int MovesLeft() { return Game().Controller().MovesLeftController().Count(); }

    void RunOutOfMoves() {
        // Starts the one-move level when there is no board, and otherwise uses up the moves of the
        // one in play. The idle arrow spends a move without winning.
        if (Play().Manager() == nullptr) Start(kOneMove);
        while (MovesLeft() > 0) Move(kIdleArrow);
    }

    /// Taps twice and presses the back key, all before the popup has closed.
    void TapImpatiently(std::string_view path) {
        WaitFor(path);
        Run(0.4F);
        // The point is kept before the first tap, because the button may be gone or moved by the
        // second, which then goes to the bare screen position.
        const Vec2 point = ScreenPointOf(At(path));
        Tap(path);
        TapAt(point);
        Back();
    }

    void Back() { Press(Key::Escape); }

    void WaitForNoPopup() {
        WaitUntil([this] { return !Views().Popups().Manager().Active(); }, "the popups to close");
    }

    std::vector<GameResult> results;

private:
    Lifetime listening_;
};

}  // namespace Vantor
