#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {

/// The level of the play-flow journeys: the first move matches three red cars and wins, the second arrow's car drives
/// through and ends the moves.
inline constexpr char kOneRedMatch[] = R"(moves: 1
    cars: R9
    >  .  .  R  R  bin
    >  .  .  .  .  .)";

inline constexpr std::int64_t kWeek = 7 * 24 * 3600 * 1000LL;

/// Runs from `startsAgo` milliseconds ago for a week.
template <class Config>
std::shared_ptr<Config> RunningFor(ICarServices& services, std::shared_ptr<Config> config, std::int64_t startsAgo) {
    const std::int64_t now = services.TimeService().Time();
    config->gateSegmentId = 1;
    config->activationDates = {{DateTime{now - startsAgo}, DateTime{now - startsAgo + kWeek}}};
    return config;
}

/// Installs settings whose only configurations of that feature are `configs`, as the remote service would.
template <class Config>
void Schedule(ICarServices& services, Table<Config> Settings::* feature, Rows<Config> configs) {
    auto settings = std::make_shared<Settings>(services.SettingsService().Content());
    (*settings).*feature = std::move(configs);
    services.SettingsService().Replace(settings);
}

/// What each completed update run does to a live op: it clears the occurrence and chooses again.
template <class LiveOp, class Activator>
void ChooseAgain(LiveOp& liveOp) {
    liveOp.Manager().SetEntity({});
    dynamic_cast<Activator&>(liveOp.Activator()).UpdateLiveOp();
}

/// The app is killed and launched again: what was not saved is lost.
template <class LiveOp, class Activator>
void Relaunch(PlayingGame& game, LiveOp& liveOp) {
    game.ApplicationServices().GameStateService().Load();
    game.Step(2);
    ChooseAgain<LiveOp, Activator>(liveOp);
}

/// The popup on top is an instance of that template.
inline bool PopupOnTop(PlayingGame& game, std::string_view name) {
    const PopupPtr top = game.Views().Popups().Manager().Active();
    return top && top->Go() && top->Go().Name().starts_with(name);
}

/// Until it is on top and has appeared.
inline void WaitForPopup(PlayingGame& game, std::string_view name) {
    game.WaitUntil([&] { return PopupOnTop(game, name); }, std::string(name));
    game.Step(2);
}

inline void ClosePopups(PlayingGame& game) {
    PopupsManager& popups = game.Views().Popups().Manager();
    for (int tries = 0; tries < 20 && !popups.PopupStack().empty(); ++tries) {
        if (popups.Active()) popups.Active()->Close();
        game.Run(0.5F);
    }
}

/// Wins the one-move level at that position, and leaves it; the win popup's close starts the next level.
inline void WinAt(PlayingGame& game, int position) {
    game.StartLevel(game.TextLevel(kOneRedMatch, position));
    game.Move({0, 0});
    ASSERT_EQ(game.WaitForResult(), GameResult::Won);
    ClosePopups(game);
}

/// Runs out of moves on that position, declines the continue, and leaves.
inline void LoseAt(PlayingGame& game, int position) {
    Lifetime listening;
    std::vector<ShowPopupParameters> offers;
    game.Play().OnShowContinuesPopup().Subscribe(listening, [&offers](const auto& offer) { offers.push_back(offer); });
    game.StartLevel(game.TextLevel(kOneRedMatch, position));
    game.Move({0, 1});
    ASSERT_EQ(offers.size(), 1U);
    offers[0].onClose();
    ASSERT_EQ(game.WaitForResult(), GameResult::Lose);
    ClosePopups(game);
}

}  // namespace Vantor
