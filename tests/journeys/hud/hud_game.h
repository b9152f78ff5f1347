#pragma once

#include <fmt/format.h>

#include "app/game/contracts/i_game_screens.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "engine/ui/image.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

/// A lane that every car drives through, two pairs that one car joins, and a goal out of reach.
inline constexpr char kHudLevel[] = R"(moves: 10
    cars: R9
    stars: 100 100000 200000
    >  .  .  .  .  .  .
    #  #  v  #  #  #  #
    R  R  .  R  R  #  #
    #  #  #  #  #  #  #
    #  R  #  #  #  #  bin)";
inline constexpr Point kLane{0, 0};
inline constexpr Point kMatchOfFive{2, 1};

/// A player who has the garage and two of each booster that the level allows.
class HudGame : public PlayingGame {
public:
    static constexpr int kEverythingUnlocked = 70;

    explicit HudGame(int level = kEverythingUnlocked, PixelSize screen = {540, 960}) : HudGame(level, {}, screen) {}
    /// `prepare` runs before the first frame, as to add doubles.
    HudGame(int level, const Prepare& prepare, PixelSize screen = {540, 960})
        : PlayingGame(SavedPlayer(level, {}), prepare, screen), level_(level) {
        for (const BoostType type : {BoostType::JOKER, BoostType::CLOWN, BoostType::POLICE, BoostType::TOWTRUCK}) {
            if (Boosts().IsUnlocked(type)) Boosts().SetBoostAmount(type, 2);
        }
    }

    IGame& Start(std::string_view text = kHudLevel) {
        StartLevel(TextLevel(text, level_));
        WaitForTaps();
        return Game();
    }

    void WaitForTaps() {
        WaitUntil([this] { return TakesTaps(); }, "the board to take taps");
    }

    IGameHud& Hud();
    IBoostService& Boosts() { return ApplicationServices().BoostService(); }
    std::string Moves() { return Text("MovesLeftText"); }
    bool Shows(std::string_view path, std::string_view sprite) {
        return At(path).Require<Image>()->GetSprite() == GetRuntime().Sprites().Get(sprite);
    }
    float Fill(std::string_view path) { return At(path).Require<Image>()->FillAmount(); }

    void Screenshot(std::string_view name) {
        SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("hud_{}.png", name));
    }

private:
    int level_;
};

}  // namespace Vantor
