#include <chrono>
#include <optional>

#include <benchmark/benchmark.h>

#include "app/common/contracts/i_car_services.h"
#include "app/content/model/settings.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "shared/date_time.h"
#include "tests/journeys/support/playing_game.h"

namespace Vantor {
namespace {

// Every offer of the content is open to the player, who plays while the spring sale runs and has seen them all today:
// none opens by itself before the benchmark opens it.
constexpr int kLevel = 20;
const std::int64_t kInSpring = DateTime::From({.year = 2026, .month = 3, .day = 21, .hour = 12}).unixMilliseconds;

void Launch(std::optional<PlayingGame>& game) {
    game.emplace(SavedPlayer(kLevel, {}, kInSpring), PlayingGame::Prepare{});
}

IShopPopups& Shop(PlayingGame& game) {
    return game.Views().Popups().Shop();
}

PopupsManager& Popups(PlayingGame& game) {
    return game.Views().Popups().Manager();
}

void CloseAll(PlayingGame& game) {
    while (const PopupPtr popup = Popups(game).Active()) {
        Popups(game).Hide(popup.get());
        game.WaitUntil([&] { return Popups(game).Active() != popup; }, "the popup to go");
    }
    game.Run(0.5F);
}

/// The map's rotation stands on the named offer.
void MakeCurrent(PlayingGame& game, const std::string& name) {
    IPromoService& promos = game.Services().PromoService();
    game.WaitUntil(
        [&] {
            promos.Refresh();
            const auto entity = promos.GlobalPromoManager().PromoEntity();
            return entity && entity->Offer()->name == name;
        },
        name);
}

using Show = PopupPtr (*)(PlayingGame&);

// From the request to the first frame's draw list.
void Open(PlayingGame& game, Show show) {
    const PopupPtr popup = show(game);
    if (!popup) throw std::runtime_error("The popup did not open");
    while (!popup->IsShown()) game.Step();
    benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
}

PopupPtr ShowShop(PlayingGame& game) {
    return Shop(game).ShowPayments();
}

/// The popup that the map's current offer names.
PopupPtr ShowPromotion(PlayingGame& game) {
    return Shop(game).ShowPromotion(PromoSource::Icon);
}

PopupPtr ShowRemoveAds(PlayingGame& game) {
    const auto entity = game.Services().PromoService().RemoveAdsPromoManager().PromoEntity();
    if (!entity) throw std::runtime_error("No remove-ads offer");
    return Shop(game).ShowRemoveAdsPromotion(*entity);
}

void Prepare(PlayingGame& game, const char* offer) {
    CloseAll(game);
    if (offer != nullptr) MakeCurrent(game, offer);
}

// Cold: the first opening in a run, whose templates, sprites and glyphs are new. Warm: the same one opened again.
void OfferOpens(benchmark::State& state, Show show, const char* offer, bool cold) {
    std::optional<PlayingGame> game;
    if (!cold) {
        Launch(game);
        Prepare(*game, offer);
        Open(*game, show);
    }
    for (auto _ : state) {
        state.PauseTiming();
        if (cold) Launch(game);
        Prepare(*game, offer);
        state.ResumeTiming();
        Open(*game, show);
    }
}
BENCHMARK_CAPTURE(OfferOpens, shop_cold, ShowShop, nullptr, true)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, shop_warm, ShowShop, nullptr, false)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, spring_cold, ShowPromotion, "spring_sale", true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, spring_warm, ShowPromotion, "spring_sale", false)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, double_cold, ShowPromotion, "double_deal", true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, double_warm, ShowPromotion, "double_deal", false)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, starter_cold, ShowPromotion, "starter_pack", true)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, starter_warm, ShowPromotion, "starter_pack", false)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, no_ads_cold, ShowRemoveAds, nullptr, true)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OfferOpens, no_ads_warm, ShowRemoveAds, nullptr, false)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// The player confirms the store's sheet, which gives the store its answer as it closes, and the store answers at once:
// the work of the frame in which the pack is granted, counted and saved, with its draw list.
void PurchaseAnsweredAtOnce(benchmark::State& state) {
    PlayingGame game(kLevel);
    const ExchangePack& pack = *RowsOf(game.ApplicationServices().SettingsService().Content().shopCoins).front();
    const Lifetime buying;
    int bought = 0;
    int saves = 0;
    game.ApplicationServices().GameStateService().OnSave().Subscribe(buying,
                                                                     [&](bool saved) { saves += saved ? 1 : 0; });
    for (auto _ : state) {
        CloseAll(game);
        game.Services().Purchase().Buy(buying, pack, [&] { ++bought; }, {});
        game.Tap("StoreSheet/MainWindow/YesButton");
        const int before = bought;
        const int savesBefore = saves;
        // The frame's work grants the pack through the store's callback.
        for (int frames = 0; frames < PlayingGame::kDefaultFrameLimit && bought == before; ++frames) {
            const auto start = std::chrono::steady_clock::now();
            game.Step();
            benchmark::DoNotOptimize(&game.GetRuntime().BuildDrawing());
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        if (bought == before) throw std::runtime_error("The store never answered");
        if (saves == savesBefore) state.SkipWithError("The purchase was not saved in its frame");
    }
    state.counters["bought"] = bought;
}
BENCHMARK(PurchaseAnsweredAtOnce)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Vantor
