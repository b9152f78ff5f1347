/*
 * Console commands for the timed events: they start occurrences, shift progress, open popups,
 * fetch visuals and switch to the demo content. The spawning commands prepare a copy of a model
 * and hand it to Spawn, which adds it and a calendar row to the loaded settings and then lets the
 * event's activator look again. The progress commands write straight into the game state or go
 * through the managers of a running event. Most refusals are a thrown CommandError, but some
 * commands return quietly when there is nothing to act on.
 */
#include <algorithm>
#include <limits>

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/common/contracts/i_car_services.h"
#include "app/content/model/settings.h"
#include "app/dev/commands/commands.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/i_star_race.h"
#include "app/liveops/contracts/i_win_streak_event.h"
#include "app/startup/pipeline/consolidate_settings_promise.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "engine/platform/i_platform.h"

namespace Vantor {
namespace {

using Call = CommandCall;
constexpr auto kAny = TerminalCommand::kAny;
// Times and durations here are in milliseconds.
constexpr std::int64_t kMinute = 60'000;
constexpr std::string_view kTestEventName = "SuperTest event";
// What the console answers when the game lacks the thing that a command opens.
constexpr char kAbsent[] = "absent";

// The fifteen looks of the progress event that are fetched on demand.
constexpr std::string_view kProgressEventVisuals[] = {
    "ProgressEvent_Burger",          "ProgressEvent_ChristmasDecorations",
    "ProgressEvent_ChristmasGifts",  "ProgressEvent_ChristmasTree",
    "ProgressEvent_DonutBox",        "ProgressEvent_FireworksShow",
    "ProgressEvent_GarbageTakeOut",  "ProgressEvent_GiftsFromSanta",
    "ProgressEvent_JigsawPuzzle",    "ProgressEvent_JigsawWeekend",
    "ProgressEvent_MysteryChest_5",  "ProgressEvent_PizzaDelivery",
    "ProgressEvent_TreasureHunt",    "ProgressEvent_UrgentCall",
    "ProgressEvent_YummyCroissants",
};

// Hands out the live state, so what a command writes through the reference changes the player's
// progress itself.
GameState& State(const Call& call) {
    return call.WithState().GameStateService().GameState();
}

// An occurrence that starts now and runs for the first argument's minutes: a copy of `from` under a new id, and a
// calendar row for it. The activator then may make it the running one.
template <class Model>
Model& Spawn(Call& call, Table<Model>& table, const Model& from, ILiveOpActivator& activator) {
    ICarServices& services = call.Services();
    const std::int64_t minutes = call.Int(0, 1);
    // A model of its own, so the new name and id do not touch the row it was copied from.
    auto model = std::make_shared<Model>(from);
    model->name = kTestEventName;
    // The model and its calendar row are tied together by this id alone. It is drawn at random, so
    // that repeated spawns get different ids in practice.
    model->id = services.Platform().Random().Range(0, std::numeric_limits<int>::max());
    // The table shares ownership of the model, which is why the reference returned at the end
    // outlives this function.
    EnsureRows(table).push_back(model);

    auto row = std::make_shared<EventCalendar>();
    // The duration is worked out in 64 bits: 5 minutes become 300,000, and a large argument does
    // not overflow an int.
    row->SetEntry(Model::kCalendarFeature, model->id, minutes * kMinute);
    row->startDate = services.TimeService().Time();
    EnsureRows(services.SettingsService().Content().eventCalendar).push_back(row);
    // Comes last, because the activator must find both the model and its calendar row in the
    // settings.
    activator.ReloadAndTryUpdateLiveOp();
    return *model;
}

// Only where the content has a model of the event to copy.
template <class Model>
void SpawnFromContent(
    Call& call, Table<Model>& table, ILiveOpActivator& activator, void (*adjust)(Model&) = [](Model&) {}) {
    const auto& rows = RowsOf(table);
    // Nothing is spawned and no error is given when the table is empty or its first row is null.
    if (rows.empty() || !rows.front()) return;
    // Taken by value, so that `adjust` changes the copy and leaves the content's own row as it
    // was. Only the first row serves as a pattern.
    Model from = *rows.front();
    adjust(from);
    Spawn(call, table, from, activator);
}

// Also run by the commands that show the reward rush popups, which pass their own call on, so
// their argument is the number of minutes too.
void SpawnRewardRush(Call& call) {
    ICarServices& services = call.Services();
    SpawnFromContent(call, services.SettingsService().Content().rewardRush,
                     services.LiveOps().RewardRush().Activator());
}

void SpawnExtendedRewardRush(Call& call) {
    ICarServices& services = call.Services();
    // The model type is spelled out because a lambda cannot be matched to the function pointer
    // parameter while the type is still being deduced. The lowered minimum keeps a player at level
    // 1 from being left out.
    SpawnFromContent<RewardRushExtendedModel>(call, services.SettingsService().Content().extendedRewardRush,
                                              services.LiveOps().RewardRushExtended().Activator(),
                                              [](RewardRushExtendedModel& model) { model.minLevel = 1; });
}

void SpawnTropicalAdventure(Call& call) {
    ICarServices& services = call.Services();
    SpawnFromContent(call, services.SettingsService().Content().eventMiniEpisode,
                     services.LiveOps().TropicalAdventure().Activator());
}

// Without a race in the content, the new one has prizes of its own.
void SpawnStarRace(Call& call) {
    ICarServices& services = call.Services();
    Table<StarRaceModel>& races = services.SettingsService().Content().starRace;
    StarRaceModel from;
    // Spawn adds its race to this same table, so a second spawn finds a row here even when the
    // content had none, and copies that one if it is the first.
    if (!RowsOf(races).empty() && RowsOf(races).front()) {
        from = *RowsOf(races).front();
    } else {
        from.rewardQuantities = {1};
        from.rewardTypes = {"POLICE"};
        from.contestRewards = {1, 2, 3, 4, 4, 4, 4, 4, 4, 4};
    }
    // Set for both sources, so a copied race gives up its own minimum level and its own number of
    // stars.
    from.minLevel = 1;
    // The stars are the second argument: "spawnStarRace 10 3" runs for 10 minutes and asks for 3
    // stars, while "spawnStarRace 10" asks for 5.
    from.starsToQualify = call.arguments.size() == 2 ? call.Int(1) : 5;
    Spawn(call, races, from, services.LiveOps().StarRace().Activator());
}

// The race that runs now ends in a minute, and none follows it from the content.
void SetStarRaceToFinish(Call& call) {
    ICarServices& services = call.Services();
    IStarRace& race = services.LiveOps().StarRace();
    // Kept by value, since the table is emptied below before the entity is used again.
    const LiveOpEntity<StarRaceModel> running = race.Entity();
    if (running.IsEmpty()) throw CommandError("No star race is running");
    // Replaces the table with an empty one in the loaded settings, which also removes races that
    // were spawned from the console.
    services.SettingsService().Content().starRace.emplace();
    // The same model goes back with a new window that starts now and lasts one minute, whatever
    // time the race had left.
    race.Manager().SetEntity({running.model, {services.TimeService().Time(), kMinute}});
}

// The reward rush starts over after its sixth level, and is never below its first.
void AddRewardRushProgress(Call& call) {
    int& current = State(call).happeningProgress.current;
    // Added in 64 bits, so a huge argument cannot overflow before the range is checked. From 4,
    // adding 1 gives 5, but adding 2 or 5 gives 0, as whatever goes past the end is dropped and
    // not carried over. From 2, adding -3 gives 0 as well.
    const std::int64_t sum = std::int64_t{current} + call.Int(0, 1);
    current = sum >= 6 || sum < 0 ? 0 : static_cast<int>(sum);
}

// Stops at both ends instead of starting over: with `most` at 15, a player at 14 who gets 5 more
// ends at 15, and one at 3 who gets -10 ends at 0. The sum is 64 bits wide, so it cannot overflow
// before it is clamped.
void AddLevels(Call& call, int& current, int most) {
    current = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{current} + call.Int(0, 1), 0, most));
}

void WinTropicalAdventure(Call& call) {
    ICarServices& services = call.Services();
    // The state is asked for first, since this command does not go through WithState and the line
    // below reads the state. Either lack ends the command without an error.
    if (!services.GameStateService().HasGameState() || services.LiveOps().TropicalAdventure().Entity().IsEmpty())
        return;
    services.GameStateService().GameState().miniEpisodeProgress.current = 8;
}

void AddStarRaceStars(Call& call) {
    // Negative arguments are accepted and the score may fall below 0; the clamp only keeps it
    // within an int. The time of the change is stored along with the score.
    StarRaceProgress& progress = State(call).starRaceProgress;
    progress.score =
        static_cast<int>(std::clamp<std::int64_t>(std::int64_t{progress.score} + call.Int(0, 10),
                                                  std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    progress.timestamp = call.Services().TimeService().Time();
}

// Throws when no event is running, so callers may read the entity's model and managers without
// checking again.
IProgressEvent& RunningProgressEvent(const Call& call) {
    IProgressEvent& event = call.WithState().LiveOps().ProgressEvent();
    if (event.Entity().IsEmpty()) throw CommandError("No progress event is running");
    return event;
}

// Asks for the task anew on each call, so it reflects the progress as it stands at that moment. It
// throws instead of returning null.
IProgressEventTask& CurrentTask(const Call& call) {
    IProgressEventTask* task = RunningProgressEvent(call).TaskManager().Task();
    if (task == nullptr) throw CommandError("The progress event has no task now");
    return *task;
}

void SetProgressToLastStep(Call& call) {
    IProgressEvent& event = RunningProgressEvent(call);
    const auto steps = static_cast<int>(event.Entity().Model().config->eventItems.size());
    // The step is counted from 0, so with 10 items this gives 8, the one before the last, and
    // finishing its task is left to move the event on. One item or none gives 0. The step is
    // written before CurrentTask is called, so that the task to finish is looked up for the new
    // step.
    event.ProgressManager().Progress().step = std::max(steps - 2, 0);
    CurrentTask(call).Finish();
}

void DownloadProgressEventVisuals(Call& call) {
    IAddressableServiceCached& addressables = call.Services().AddressableService();
    std::vector<AddressableItem> items;
    for (const std::string_view name : kProgressEventVisuals) items.push_back({AssetKind::Template, std::string(name)});
    // The answer may come after the command has returned, so the callback captures the service and
    // not the call. The request is bound to the life of the services. Only items that the metadata
    // names are downloaded, and an empty answer starts no download.
    addressables.GetMetadata(call.Services().Life(), items, [&addressables](const AddressableRequestMetadata& answer) {
        if (!answer.items.empty()) addressables.DownloadMultiple(answer.items);
    });
}

// Shared by the win streak commands. It does not check that an event is running, unlike
// RunningProgressEvent.
IWinStreakEventProgressManager& WinStreak(const Call& call) {
    return call.WithState().LiveOps().WinStreakEvent().ProgressManager();
}

// The choice is kept, and the restart loads the content again with it, so that every event is chosen from it.
void UseDemoContent(Call& call) {
    ICarServices& services = call.Services();
    services.PlayerPrefs().SaveBool(kDemoContentKey, call.Bool(0, true));
    // Written out before the restart, which has to find the new choice when it loads the content.
    services.PlayerPrefs().ForceSave();
    services.RestartService().RestartGame();
}

ILiveOpsPopups& Popups(const Call& call) {
    return call.Services().Views().Popups().LiveOps();
}

}  // namespace

// The two numbers after each name are the fewest and the most arguments it takes. Handlers that
// read an optional argument give its default themselves, so the defaults quoted in the help texts
// must be changed together with the code.
std::vector<TerminalCommand> LiveOpCommands() {
    return {
        {"spawnRewardRush", 0, 1, "Spawns reward rush for [o] minutes, 1 by default", SpawnRewardRush},
        {"spawnExtendedRewardRush", 0, 1, "Spawns extended reward rush for [o] minutes, 1 by default",
         SpawnExtendedRewardRush},
        {"spawnTropicalAdventure", 0, 1, "Spawns tropical adventure for [o] minutes, 1 by default",
         SpawnTropicalAdventure},
        {"useDemoContent", 0, 1,
         "Restarts the game on the demo content, where every event is live at once from level 1; [o] false goes back",
         UseDemoContent},
        {"spawnStarRace", 0, 2,
         "Spawns star race for [o] minutes [x] stars to qualify, 1 min by default, 5 stars by default", SpawnStarRace},
        {"showRewardRushIntro", 0, 1, "ShowRewardRushIntro",
         [](Call& call) {
             // Spawned before the popup is asked for, so that the popup has an event to show.
             SpawnRewardRush(call);
             Popups(call).ShowRewardRushIntro();
         }},
        {"showRewardRushHowToPlay", 0, 1, "ShowRewardRushHowToPlay",
         [](Call& call) {
             SpawnRewardRush(call);
             Popups(call).ShowRewardRushHowToPlay({}, {});
         }},
        {"spawnDailyCalendar", 0, kAny, "Spawns daily calendar prefab",
         [](Call& call) {
             // A null popup means that it could not be opened, and only then does the console get
             // an error.
             if (Popups(call).ShowDailyCalendar() == nullptr) throw CommandError(kAbsent);
         }},
        {"addRewardRushProgress", 0, 1, "Adds [o] to reward rush progress, 1 by default", AddRewardRushProgress},
        {"addExtendedRewardRushLevel", 0, 1,
         "Adds [o] extended reward rush levels, negative numbers supported, 1 by default",
         [](Call& call) { AddLevels(call, State(call).rewardRushExtendedProgress.current, 15); }},
        {"addTropicalAdventureLevel", 0, 1,
         "Adds [o] tropical adventure levels, negative numbers supported, 1 by default",
         [](Call& call) { AddLevels(call, State(call).miniEpisodeProgress.current, 9); }},
        {"winTropicalAdventure", 0, kAny, "Sets tropical adventure progress to max value", WinTropicalAdventure},
        {"addStarRaceStars", 0, 1, "Adds [o] star race stars, 10 by default", AddStarRaceStars},
        {"setStarRaceToFinish", 0, kAny, "Makes the running star race end a minute from now", SetStarRaceToFinish},
        {"setProgressEventProgress", 0, kAny, "Sets progress events progress",
         [](Call& call) { RunningProgressEvent(call).ProgressManager().Progress().step = call.Int(0, 1); }},
        {"setProgressEventOneToFinish", 0, kAny,
         "Sets progress event level progress so only one level is required to complete it",
         [](Call& call) {
             // With a requirement of 5 the progress becomes 4, so one more completes the task. A
             // requirement of 0 leaves it at 0 and not at -1.
             const int requirement = CurrentTask(call).Requirement();
             RunningProgressEvent(call).ProgressManager().Progress().current = std::max(requirement - 1, 0);
         }},
        {"setProgressToLastStepInProgressEvent", 0, kAny,
         "Moves the progress event to its last step and finishes its task", SetProgressToLastStep},
        {"completeProgressEventTask", 0, kAny, "Completes progress event task",
         [](Call& call) { CurrentTask(call).Finish(); }},
        {"downloadProgressEventAll", 0, kAny, "Downloads all progress event remote assets",
         DownloadProgressEventVisuals},
        {"addWinStreak", 0, 1, "Adds [x] wins to win streak, 1 by default",
         [](Call& call) {
             IWinStreakEventProgressManager& streak = WinStreak(call);
             // The sum is made in 64 bits and then held between 0 and the largest int: a streak of
             // 2 with -5 added becomes 0.
             const std::int64_t sum = std::int64_t{streak.GetCurrentStreak()} + call.Int(0, 1);
             streak.SetCurrentStreak(
                 static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
         }},
        {"resetWinStreak", 0, 0, "Resets win streak", [](Call& call) { WinStreak(call).ResetCurrentStreak(); }},
        {"resetWinStreakAll", 0, 0, "Resets every win streak saved value (also seen popups)",
         [](Call& call) { WinStreak(call).ResetEntireWinStreakProfileState(); }},
        {"resetWinStreakAsANewEvent", 0, 0,
         "Resets current streak and pretends event to be a new one (to see start indication tooltip)",
         [](Call& call) {
             // Goes further than resetWinStreak: the streak is cleared, the tooltip counts as
             // unseen again, and the service restarts its state last, after both values are in
             // place.
             IWinStreakEventProgressManager& streak = WinStreak(call);
             streak.ResetCurrentStreak();
             streak.Progress().hasSeenStartIndicationTooltip = false;
             call.Services().LiveOps().WinStreakEvent().Service().RestartState();
         }},
    };
}

}  // namespace Vantor
