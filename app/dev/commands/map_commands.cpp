/*
 * Console commands for the player's place on the map, for starting levels, and for the speed, the
 * scrolling and the checking of boards. Every change of level goes through StepTo, which moves one
 * level at a time; SetLevel and PlayOnMap add what the map needs afterwards. The commands that
 * start a level first pass through Loaded. The board checks gather their findings in call.errors
 * instead of throwing, so that one run reports them all.
 */
#include "app/assets/car_tween_service.h"
#include "app/common/contracts/i_car_services.h"
#include "app/dev/commands/commands.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/contracts/i_car_controller.h"
#include "app/foundation/contracts/i_restartable.h"
#include "app/game/contracts/i_game_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/state/model/game_state.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/scene/scene.h"

namespace Vantor {
namespace {

using Call = CommandCall;

constexpr float kScrollDuration = 0.5F;
// Divides the argument of scrollMap: 8 steps move the camera by 5 units.
constexpr float kScrollStepsPerUnit = 1.6F;

// Loading ends by choosing the first screen, which would replace a level that was started before.
ICarServices& Loaded(const Call& call) {
    // A missing game state is left to WithState; this line only covers the splash screen.
    if (call.Services().Controller().IsSplashScreenActive()) throw CommandError("The game is still loading");
    return call.WithState();
}

int PlayerLevel(const ICarServices& services) {
    return services.GameStateService().GameState().Level();
}

// False when the player is there already.
bool StepTo(ICarServices& services, int target) {
    const int from = PlayerLevel(services);
    // Each level on the way is dispatched, not just the target: from 3 to 6 it sends 4, 5 and 6,
    // and from 6 to 4 it sends 5 and 4 with the flag for going down set. When the target is the
    // current level, nothing is sent. Callers pass a target of at least 1.
    for (int level = from; level != target;) {
        level += target < from ? -1 : 1;
        services.LevelService().SetLevelAndDispatch(level, target < from);
    }
    return from != target;
}

void SetLevel(ICarServices& services, int target) {
    // StepTo has to stand first, since it does the work and the map check only decides about the
    // redraw. A target below 1 becomes 1. There is no upper limit here; AddLevel brings its own.
    if (!StepTo(services, std::max(target, 1)) || !services.AppStateService().OnMap()) return;
    // The menu is shown only once the map is ready. By then a level may have been started, and the
    // menu must not replace it. The guard ties the callback to the life of the services that it
    // refers to.
    services.MapService().Init(services.Life().Guard([&services] {
        if (!services.GameService().InGame()) services.Views().Screens().ShowMenu(SubScreenType::Map);
    }));
}

void AddLevel(Call& call) {
    ICarServices& services = call.WithState();
    // Summed in 64 bits and then clamped: from level 3, adding -10 gives -7 and so level 1. The
    // upper bound is itself raised to at least 1, because std::clamp needs its bounds in order.
    const std::int64_t target = std::int64_t{PlayerLevel(services)} + call.Int(0, 1);
    SetLevel(services,
             static_cast<int>(std::clamp<std::int64_t>(target, 1, std::max(services.EpisodeService().MaxLevel(), 1))));
}

void UnlockAllLevels(Call& call) {
    ICarServices& services = call.WithState();
    // Never lowers the player: at level 40 with a highest position of 30, the level stays 40.
    StepTo(services, std::max(PlayerLevel(services), services.BoardService().MaxPosition()));
}

// A level started under a popup would be covered by it, and a tutorial's lock would wait for that popup forever.
void RequireNoPopup(ICarServices& services) {
    if (services.Views().Popups().Manager().Active()) throw CommandError("Close the open popup first");
}

void PlayOnMap(ICarServices& services, const std::shared_ptr<Board>& board) {
    // Checked before the level is changed, so a refusal leaves the player's progress as it was.
    RequireNoPopup(services);
    // The map is set up again only when the level really changed and the map is showing. No
    // callback is given, as the level starts right away and the menu is not wanted.
    if (StepTo(services, board->position) && services.AppStateService().OnMap()) services.MapService().Init({});
    services.PlayService().StartNormalGame(board, 0);
}

void StartLevel(Call& call) {
    ICarServices& services = Loaded(call);
    const int position = std::max(call.Int(0), 1);
    // Looked up before anything changes, so an unknown level leaves the progress alone. Positions
    // below 1 are read as 1.
    const std::shared_ptr<Board> board = services.BoardService().GetBoard(position);
    if (!board) throw CommandError(fmt::format("There is no level {}", position));
    PlayOnMap(services, board);
}

void StartLevelById(Call& call) {
    ICarServices& services = Loaded(call);
    // Does nothing while a level is running, and an unknown id below is passed over just as
    // quietly.
    if (services.GameService().InGame()) return;
    const std::shared_ptr<Board> board = services.BoardService().GetBoardById(call.Int(0));
    if (!board) return;
    // A position of 1 or more is a place on the map, so the player's level moves there first.
    // Other boards have no such place and are played through the extended reward rush.
    if (board->position >= 1) return PlayOnMap(services, board);

    IRewardRushExtended& rush = services.LiveOps().RewardRushExtended();
    // Run as a console command without an argument, so the rush lasts its default minute, and its
    // errors are handed on as this command's own. The entity is asked for again afterwards because
    // the spawn does nothing when the content has no rush to copy.
    if (rush.Entity().IsEmpty()) call.errors = call.terminal.Run("spawnExtendedRewardRush").errors;
    if (rush.Entity().IsEmpty()) throw CommandError("That board needs an extended reward rush, and none is running");
    RequireNoPopup(services);
    services.PlayService().StartRewardRushExtendedGame(board);
}

void PlayEndlessLevel(Call& call) {
    IEndlessLevelsService& endless = Loaded(call).EndlessLevels();
    // Checked after Loaded, so during the splash screen the error speaks of loading and not of the
    // endless levels.
    if (!endless.IsActive()) throw CommandError("Endless levels are not active");
    endless.Play(0);
}

void ScrollMap(Call& call) {
    ICarServices& services = call.Services();
    if (!services.AppStateService().OnMap()) throw CommandError("The map is not showing");
    const Node camera = services.GetScene().GetCamera().GetNode();
    // Counted from where the camera stands now, and the map service limits the result to its own
    // range, so a large step ends at the edge.
    const float y = services.MapService().MinMaxPosition(camera.Position().y + call.Float(0) / kScrollStepsPerUnit);
    services.TweenService().ScrollCamera(services.Life(), camera, y, kScrollDuration);
}

void ChangeSpeed(Call& call) {
    const float speed = call.Float(0);
    // 0 is accepted and brings scaled time to a stop.
    if (speed < 0) throw CommandError("The speed cannot be below 0");
    call.Services().GetScene().Time().SetScale(speed);
}

void ValidateBoard(Call& call, int id) {
    IBoardsDataService& boards = call.Services().BoardsDataService();
    try {
        // The data is not used; the call is made for the exception that a bad board raises.
        // Catching it here lets ValidateBoards go on to the next board.
        boards.GetData(id);
    } catch (const std::exception& error) {
        call.errors.emplace_back(error.what());
    }
}

void ValidateBoards(Call& call) {
    const Settings& content = call.WithState().SettingsService().Content();
    std::set<int> ids;
    std::set<int> positions;
    // The ids and positions must be complete before the checks below, which look up every
    // reference in them.
    for (const auto& board : RowsOf(content.boards)) {
        ValidateBoard(call, board->id);
        ids.insert(board->id);
        positions.insert(board->position);
    }
    // Adds one error for each reference to a missing board, so an id that is used twice is
    // reported twice. Features that name a single board pass it as a list of one.
    const auto require = [&](std::string_view feature, const std::vector<int>& used) {
        for (const int id : used) {
            if (!ids.contains(id)) call.errors.push_back(fmt::format("{}: no board has the id {}", feature, id));
        }
    };
    for (const auto& row : RowsOf(content.tutorialPopup)) require("TutorialPopup", {row->board});
    for (const auto& row : RowsOf(content.rewardRush)) require("RewardRush", row->boards);
    for (const auto& row : RowsOf(content.extendedRewardRush)) require("ExtendedRewardRush", row->boards);
    for (const auto& row : RowsOf(content.eventMiniEpisode)) require("TropicalAdventure", row->boards);
    for (const auto& row : RowsOf(content.endlessLevels)) require("EndlessLevels", {row->boardId});
    // Looks for gaps up to the position before MaxLevel: with a MaxLevel of 101 it checks 1 to
    // 100.
    for (int position = 1; position < call.Services().EpisodeService().MaxLevel(); ++position) {
        if (!positions.contains(position)) call.errors.push_back(fmt::format("No board has the position {}", position));
    }
}

}  // namespace

// Where at least one argument is demanded, the handler reads it without a default. A handler that
// is given a lower minimum has to supply one, as addLevel and SkipMapEntranceFlow do.
std::vector<TerminalCommand> MapCommands() {
    constexpr auto kAny = TerminalCommand::kAny;
    return {
        {"addLevel", 0, 1, "Changing level progress by [o], negative number supported, 1 by default", AddLevel},
        {"setLevel", 1, 1, "Sets level progress to [x], negative number supported",
         [](Call& call) { SetLevel(call.WithState(), call.Int(0)); }},
        {"unlockAllLevels", 0, kAny, "Unlocks all levels on progress map", UnlockAllLevels},
        {"startLevel", 1, 1, "Sets level progress to [x], and runs the level", StartLevel},
        {"startLevelById", 1, 1, "Start level with id [x]", StartLevelById},
        {"playEndlessLevel", 0, kAny, "Plays endless level", PlayEndlessLevel},
        {"DisableTutorial", 1, 1, "Disable tutorial [x] where [x] is true or false",
         [](Call& call) { call.Services().TutorialService().SetDisableTutorial(call.Bool(0)); }},
        {"DisableForceLaunchFirstLevel", 1, 1, "Disable force launch 1st level [x] where [x] is true or false",
         [](Call& call) { call.Services().TutorialService().SetDisableForceLaunchFirstLevel(call.Bool(0)); }},
        {"DisableLoadNextLevel", 1, 1, "Disable load next level [x] where [x] is true or false",
         [](Call& call) { call.Services().TutorialService().SetDisableLoadNextLevel(call.Bool(0)); }},
        {"changeSpeed", 1, 1, "Changes game speed to [x]", ChangeSpeed},
        {"restartGame", 0, kAny, "Restarts game immediately",
         [](Call& call) { call.Services().RestartService().RestartGame(); }},
        {"SkipMapEntranceFlow", 0, 1, "Skips actions on map open, optional argument is true by default",
         [](Call& call) { call.Services().PlayerPrefs().SaveBool("skip_map_entrance_flow", call.Bool(0, true)); }},
        {"scrollMap", 1, 1, "Scrolls map by [x], scrolls up if positive, down if negative", ScrollMap},
        {"validateBoards", 0, kAny,
         "Validates all boards in boards tab and in features configurations. This process can take a while.",
         ValidateBoards},
        {"validateSingleBoardById", 1, 1, "Validates board with provided boardId.[x]",
         [](Call& call) { ValidateBoard(call, call.Int(0)); }},
    };
}

}  // namespace Vantor
