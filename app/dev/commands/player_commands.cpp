/*
 * Builds the table of terminal commands that read and change a player's progress: lives, boosters,
 * coins, fuel, money spent, the saved state, the language and the local cache. Each handler
 * receives a CommandCall, reads its arguments by position, acts on a service and, where there is
 * something to tell, leaves a text in call.result. Relative changes to a count pass through
 * Fitting first, and absolute values through Count, so the services get amounts that keep the
 * total between 0 and the largest int. Some handlers throw CommandError when nothing would come of
 * the command, so that it does not look as if it had worked.
 */
#include <cstdlib>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/content/versions.h"
#include "app/common/model/game_config.h"
#include "app/common/model/languages.h"
#include "app/dev/commands/commands.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/foundation/time_service.h"
#include "app/menu/views/cheat_info.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/play/contracts/i_fuel_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/model/request_model.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_items.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/game_state/i_cloud_profile.h"
#include "app/state/model/game_state.h"
#include "app/state/model/local_records.h"
#include "engine/platform/i_platform.h"

namespace Vantor {
namespace {

using Call = CommandCall;
using Limits = std::numeric_limits<int>;

// The reference leads to the state itself, so what RefillLife writes through it changes the
// running game, with no save made here.
GameState& State(const Call& call) {
    return call.WithState().GameStateService().GameState();
}

// As much of a change as a count can take without overflowing, or falling below 0: the player never owes a life, a coin
// or a booster.
int Fitting(int change, std::int64_t count) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. With 3 held, a
    // change of -5 gives -2, clamped to 0, and the answer is -3. With 4 less than the largest int
    // held, a change of 10 is cut to 4. For a count from 0 to the largest int, the answer is never
    // the lowest int, so a caller can negate it.
    return static_cast<int>(std::clamp<std::int64_t>(count + change, 0, Limits::max()) - count);
}

// A count to set, which is never below 0.
int Count(Call& call) {
    return std::max(call.Int(0), 0);
}

// Without arguments this adds one life and respects the limit. The first argument may be negative:
// with 3 lives, -5 becomes -3 and leaves none. The second argument picks which of the two service
// methods gets the fitted count.
void AddLives(Call& call) {
    ILifeService& lives = call.WithState().LifeService();
    const int count = Fitting(call.Int(0, 1), lives.Lifes());
    call.Bool(1, true) ? lives.AddLifes(count) : lives.AddLifesWithoutLimit(count);
}

// No life is added here. The last refill is moved so far into the past that the time since then
// covers a full set of lives: with a duration of 30 and a maximum of 5, it lies 150 before now.
// The lives then have to come from whatever reads lastRefillTime.
void RefillLife(Call& call) {
    const Parameters& parameters = call.WithState().SettingsService().GetParameters();
    State(call).stats.lastRefillTime =
        call.Services().TimeService().Time() - parameters.refillDuration * parameters.maxLifes;
}

void SetLivesToCollect(Call& call) {
    ICarServices& services = call.Services();
    const auto randomId = [&] {
        // The random bits are read as a signed 32-bit number, so an id may begin with a minus
        // sign.
        return std::to_string(static_cast<std::int32_t>(services.Platform().Random().NextBits()));
    };
    services.RequestService().SetRequests({{.id = randomId(),
                                            .fromPlayerId = randomId(),
                                            .fromPlayerName = "Robin",
                                            .creationTime = {services.TimeService().Time()},
                                            .type = PlayerRequestType::HEART_ASK}});
    // The count is read back after the list is set: if it is still 0, the service has kept
    // nothing, and the command must not pass for done.
    if (services.RequestService().RequestsCount() == 0) throw CommandError("This build has no life requests");
}

// A number is tried first and cast to the enumerator of that value as it stands; only a word that
// is not a number is looked up by name. The letter case therefore matters for names alone.
std::optional<BoostType> ParseBoost(std::string_view word, LetterCase letterCase) {
    if (const auto number = ParseInt(word)) return static_cast<BoostType>(*number);
    return ParseEnum<BoostType>(word, letterCase);
}

// A kind that does not read is refused: saying "executed" would claim boosters that nobody got.
BoostType BoostOf(const Call& call) {
    // The kind is read from the second argument without a size check, so a command that uses this
    // needs a minimum of two arguments in the table.
    const std::string& word = call.arguments[1];
    if (const auto type = ParseBoost(word, LetterCase::Exact)) return *type;
    throw CommandError(fmt::format("There is no booster called {}", word));
}

// The kind is settled before the service is called, so a refused word leaves the boosters as they
// were. A negative quantity takes boosters away, down to none: with 2 held, -5 becomes -2.
void AddBoost(Call& call) {
    const int quantity = call.Int(0);
    const BoostType type = BoostOf(call);
    call.WithState().BoostService().Add(type, Fitting(quantity, State(call).boosts.GetBoostCount(type)));
}

void SetBoostAmount(Call& call) {
    const int quantity = Count(call);
    call.WithState().BoostService().SetBoostAmount(BoostOf(call), quantity);
}

// Unlike BoostOf, this ignores letter case and does not throw. A word that does not read becomes
// NONE and is looked up like any other kind, so a miss is told in the result.
void GetBonusCarCount(Call& call) {
    const BoostType type = ParseBoost(call.arguments[0], LetterCase::Ignored).value_or(BoostType::NONE);
    const Boosts& boosts = State(call).boosts;
    call.result = boosts.Exists(type)
                      ? fmt::format("carType: {}, quantity: {}", EnumName(type), boosts.GetBoostCount(type))
                      : "Not found: " + call.arguments[0] + " car";
}

void AddCoins(Call& call) {
    ICoinsService& coins = call.WithState().Coins();
    const int change = Fitting(call.Int(0), coins.Coins());
    // Spending takes a positive amount, so a negative change is turned round: with 30 coins, -50
    // is cut to -30 and 30 are consumed. A change of 0 goes to Add.
    change >= 0 ? coins.Add(change) : coins.Consume(-change);
}

void AddFuel(Call& call) {
    IFuelService& fuel = call.WithState().Fuel();
    // The service takes a new total here, not a difference. Fitting keeps that total in range:
    // with 2 held, -5 becomes -2 and the fuel is set to 0.
    fuel.SetFuelsAndDispatch(fuel.Fuels() + Fitting(call.Int(0, 1), fuel.Fuels()));
}

// The member pointer chooses between increasing and setting, so both commands share one check. The
// listener has to be in place before the change, and the event has to come during the call, or the
// change counts as not made.
void ChangeMoneySpent(Call& call, void (IPayerStatsService::*change)(Money)) {
    IPayerStatsService& stats = call.WithState().PayerStats();
    // The listener writes to a local variable, so its subscription is bound to a lifetime that is
    // local too.
    const Lifetime listening;
    bool changed = false;
    stats.OnMoneySpendChanged().Subscribe(listening, [&](Money) { changed = true; });
    (stats.*change)(Money(call.Int(0, 10)));
    if (!changed) throw CommandError("This build keeps no count of money spent");
}

void TimeToRefillSpin(Call& call) {
    const ISpinService& spin = call.WithState().SpinService();
    if (!spin.IsAvailable()) throw CommandError("This build has no daily spin");
    call.result = fmt::format("refillTime: {}", spin.GetTimeToRefill());
}

void CopyLocalGameState(Call& call) {
    const IGameStateService& states = call.Services().GameStateService();
    // Without a state the text is the word "null", so the clipboard is overwritten in either case.
    call.result = states.HasGameState() ? JSON::Stringify(states.GameState(), {.writeNulls = true}) : "null";
    call.Services().Platform().Window().SetClipboard(call.result);
}

void CopyRemoteGameState(Call& call) {
    ICarServices& services = call.Services();
    // The answer comes later, when the command may be long over, so the callback holds the
    // services and not the call, and call.result stays as it was. A failed or empty answer leaves
    // the clipboard alone.
    services.CloudProfile().GetPrivateData().Then(services.Life(), [&services](const CloudAnswer& answer) {
        if (answer.Succeeded() && !answer.data.empty()) services.Platform().Window().SetClipboard(answer.data);
    });
}

// Only the bare text goes to the clipboard, ready to paste; the label is for the terminal's
// answer.
void CopyInfo(Call& call, const std::string& label, const std::string& text) {
    call.Services().Platform().Window().SetClipboard(text);
    call.result = label + text;
}

void SetLanguage(Call& call) {
    const std::string wanted = call.arguments.empty() ? "en" : call.arguments[0];
    ITranslationService& translations = call.Services().TranslationService();
    for (const Language& row : Languages::SystemLanguages()) {
        // Either form of a language will do, in any letter case: its code, such as "pl", or the
        // name of its enumerator.
        if (!EqualsIgnoringCase(row.iso, wanted) && !EqualsIgnoringCase(EnumName(row.language), wanted)) continue;
        // A language without support ends the command before anything is forced, so the game does
        // not restart for nothing. A word that matches no row also changes nothing.
        if (!translations.IsLanguageSupported(row.language)) return;
        // The language is forced before the restart, so that the game starts again with it.
        translations.ForceSystemLanguage(row.language);
        return call.Services().RestartService().RestartGame();
    }
}

// It aborts because an orderly end would save the state again.
void ClearCache(Call& call) {
    using Storage = ILocalStorageService;
    ICarServices& services = call.Services();
    for (const std::string& name :
         {std::string("GameState"), Storage::FileName<Settings>(GameConfig::kKestrelRageSettingsFile),
          Storage::FileName<Settings>(GameConfig::kSpreadsheetSettingsFile), Storage::FileName<Versions>({}),
          Storage::FileName<FakeFriendsSeed>({})}) {
        // Each name is deleted in both formats, so a copy left in the other one cannot be loaded
        // at the next start.
        for (const FileFormat format : {FileFormat::json, FileFormat::bin}) {
            services.LocalStorageService().Provider().Delete(name, format);
        }
    }
    services.Platform().Store().Clear();
    // The cleared store has to be committed here, because abort runs no destructors or exit
    // handlers that could still write it.
    services.Platform().Store().Commit();
    std::abort();
}

}  // namespace

// A row holds the name, the fewest and the most arguments, the help text and the handler. Handlers
// such as GetBonusCarCount index the arguments directly, so lowering a row's minimum means adding
// a check to its handler.
std::vector<TerminalCommand> PlayerCommands() {
    constexpr auto kAny = TerminalCommand::kAny;
    return {
        {"addLives", 0, 2,
         "Adds [o] lives, negative number supported, 1 by default, second [o] is [true/false] value and means whether "
         "should respect limit or not, true by default",
         AddLives},
        {"setLives", 1, 1, "Sets [x] lives",
         [](Call& call) { call.WithState().LifeService().SetLifesAndDispatch(Count(call)); }},
        {"getLives", 0, kAny, "Returns lives amount",
         [](Call& call) { call.result = fmt::format("livesLeft: {}", call.WithState().LifeService().Lifes()); }},
        {"refillLife", 0, kAny, "Refills life", RefillLife},
        {"addInfiniteLives", 1, 1, "Adds infinite lives for [x] number of minutes",
         [](Call& call) {
             // The argument is in minutes and the item's time in milliseconds, so 5 becomes
             // 300000.
             call.WithState().Items().ChangeTime(ItemType::BuffLivesNoLimit, call.Int(0) * kMillisecondsPerMinute);
         }},
        {"setLivesToCollect", 0, kAny, "Replaces the incoming life requests with one made-up request",
         SetLivesToCollect},
        {"addBoost", 2, 2, "[0] quantity, [1] boost type", AddBoost},
        {"setBoostAmount", 2, 2, "[0] quantity, [1] boost type", SetBoostAmount},
        {"getBonusCarCount", 1, 1,
         "Returns count of bonus cars owned by the player. It takes one parameter - type of car, for example POLICE, "
         "CLEAN.",
         GetBonusCarCount},
        {"addCoins", 1, 1, "Adds [x] coins, x can be negative to substract coins", AddCoins},
        {"setCoins", 1, 1, "Sets coins amount to [x] value",
         [](Call& call) { call.WithState().Coins().SetCoinsAndSynchronize(Count(call)); }},
        {"getCoinsAmount", 0, kAny, "Returns the player's coins amount.",
         [](Call& call) { call.result = fmt::format("coins: {}", State(call).stats.coins); }},
        {"addFuel", 0, 1, "Adds [o] fuel, negative number supported, 1 by default", AddFuel},
        {"setFuel", 1, 1, "Sets fuel to [x]",
         [](Call& call) { call.WithState().Fuel().SetFuelsAndDispatch(Count(call)); }},
        {"addMoneySpent", 0, 1, "Increases money spent by [o], 10 by default",
         [](Call& call) { ChangeMoneySpent(call, &IPayerStatsService::IncreaseMoneySpend); }},
        {"setMoneySpent", 1, 1, "Sets money spent to [x]",
         [](Call& call) { ChangeMoneySpent(call, &IPayerStatsService::SetMoneySpend); }},
        {"timeToRefillSpin", 0, kAny,
         "Returns the time until a free spin is unlocked. A negative value means how many milliseconds ago the free "
         "spin was unlocked.",
         TimeToRefillSpin},
        {"saveGameState", 0, kAny, "Saves game state and sends to the server",
         [](Call& call) { call.WithState().GameStateService().Save(); }},
        {"loadGameState", 0, kAny, "Loads game state from the server",
         [](Call& call) { call.Services().GameStateService().Load(); }},
        {"logAndCopyLocalGameState", 0, kAny, "Logs to console and copies to clipboard local GameState",
         CopyLocalGameState},
        {"logAndCopyRemoteGameState", 0, kAny, "Logs to console and copies to clipboard remote GameState",
         CopyRemoteGameState},
        {"copyPlayerInfo", 0, kAny, "Copies cognito id, test id, vda id and build version to clipboard",
         [](Call& call) {
             CopyInfo(call, "playerInfo: ", CheatInfoProvider::GetUserInfo(call.WithState(), call.Services().AbTest()));
         }},
        {"copyVersionInfo", 0, kAny, "Copies version info to clipboard",
         [](Call& call) {
             CopyInfo(call, "versionInfo: ", CheatInfoProvider::GetVersionInfo(call.Services().Version()));
         }},
        {"printCountry", 0, kAny, "Prints player country code to debug",
         [](Call& call) { call.result = call.Services().PlayerPrefs().GetString("country"); }},
        {"setLanguage", 0, 1,
         "Sets language to [o], en by default, possible language codes: pl,en,fr,de,ru,it,es,pt,ja,ko, you can also "
         "use full language name as parameter",
         SetLanguage},
        {"clearCache", 0, 0, "Clears cache", ClearCache},
    };
}

}  // namespace Vantor
