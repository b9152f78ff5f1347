#include "tests/fuzz/targets/packets.h"

#include <cmath>
#include <limits>
#include <optional>
#include <regex>

#include "app/dev/dev_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/storage/json.h"
#include "shared/text.h"
#include "tests/app/dev/automation_client.h"
#include "tests/journeys/support/loading.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/journeys/support/watched_game.h"

namespace Fuzz {
namespace {

using namespace Vantor;

constexpr int kLevel = 12;  // past the first tutorials and the first booster; the console unlocks the rest
// Coarse, for speed; still below the longest step that the engine takes.
constexpr float kFrameSeconds = 1.0F / 20;
// The server reads once a frame; a few more let a tap or a started level move on.
constexpr int kFramesPerPiece = 3;
// What a piece that holds no command waits, as a harness waits for the game; a few times in an input at most.
constexpr float kPauseSeconds = 1;
constexpr int kMostPauses = 8;
// A test's worth of commands. Pieces beyond them are left out, so that a run takes seconds at most.
constexpr std::size_t kMostPieces = 64;
// Long enough for a restart, and for a level's intro, once the game has been told to do something.
constexpr float kSecondsAtTheEnd = 3;
// The console may give the player as much as a count holds, but never less than nothing.
constexpr StockLimits kAnyStock{.coins = std::numeric_limits<int>::max(),
                                .boosters = std::numeric_limits<int>::max(),
                                .livesOverMax = std::numeric_limits<int>::max()};

// Console commands whose change the fingerprint of a game does not see: switches of the tutorial and the map.
constexpr const char* kUnseenChanges[] = {"Disable", "SkipMapEntranceFlow"};

/// Where a reply says that something is, as fractions of the screen: its first position, or its first arrow.
std::optional<Vec2> PlaceIn(const std::string& reply) {
    static const std::regex kPlace(R"re("(?:position|Object position on screen)":"([^",]+), ([^",]+),)re"
                                   R"re(|"onScreenX":"([^"]+)","onScreenY":"([^"]+)")re");
    std::smatch found;
    if (!std::regex_search(reply, found, kPlace)) return std::nullopt;
    const int first = found[1].matched ? 1 : 3;
    const auto x = ParseDouble(found[first].str());
    const auto y = ParseDouble(found[first + 1].str());
    if (!x || !y || !std::isfinite(*x) || !std::isfinite(*y)) return std::nullopt;
    return Vec2(static_cast<float>(*x), static_cast<float>(*y));
}

/// A data folder that holds the save of a player who has reached the level. The save is made once, and copied.
HeadlessOptions CopyOfSave(const TemporaryFolder& folder) {
    static const SavedPlayer kSave(kLevel, {});
    std::filesystem::copy(kSave.Options().dataFolder, folder.Path(), std::filesystem::copy_options::recursive);
    return {.dataFolder = folder.Path()};
}

/// `carpool-dev` on the headless platform: the game, loaded as far as the map from the save of a player who has
/// reached a level, with the console and the automation server that the developer build adds.
class GameRig {
public:
    GameRig() : game_(CopyOfSave(data_)) {
        game_.Platform().Clock().SetFrameSeconds(kFrameSeconds);
        AppProcess& process = game_.App().Process();
        DevService& dev = process.Create<DevService>(process);
        game_.App().OnServicesReady().Subscribe(process.Life(), [&dev](ICarServices& services) { dev.Init(services); });
        port_ = dev.Listen(0, kAutomationToken);
        Load(game_);
        dev.Init(game_.Services());
        // The map tidies the save up once it is shown.
        game_.Run(kSecondsAtTheEnd);
        untouched_ = Fingerprint();
    }

    /// Whether this game is still as it was loaded, so that the next input may start from it rather than wait for a
    /// new one to load.
    bool Untouched() { return !touched_ && Fingerprint() == untouched_; }

    void Answer(std::string_view input) {
        if (input.empty()) return;
        const std::size_t pieceSize = 1 + static_cast<unsigned char>(input.front());
        const AutomationClient client(port_, kAutomationToken, [this] { game_.Step(); });
        touched_ = true;  // until the input has run to its end
        bool told = false;
        bool hidden = false;
        int pauses = 0;
        const std::size_t end = std::min(input.size(), 1 + kMostPieces * pieceSize);
        for (std::size_t at = 1; at < end; at += pieceSize) {
            const std::string_view piece = input.substr(at, pieceSize);
            told = told || Contains(piece, "consoleCommand");
            hidden = hidden || std::any_of(std::begin(kUnseenChanges), std::end(kUnseenChanges),
                                           [piece](const char* name) { return ContainsIgnoringCase(piece, name); });
            client.Send(piece);
            game_.Step(kFramesPerPiece);
            if (piece.find_first_not_of("\r\n") == piece.npos && pauses++ < kMostPauses) game_.Run(kPauseSeconds);
            const std::string reply = client.Arrived();
            if (reply.empty()) throw std::logic_error(fmt::format("No reply to \"{}\"", piece));
            // As a harness does: it asks where something is, and taps there.
            if (const std::optional<Vec2> place = PlaceIn(reply)) {
                told = true;
                game_.TapAt(*place * game_.ScreenSize());
                game_.Step(kFramesPerPiece);
            }
            game_.Inspect(kAnyStock);
        }
        if (told) {
            game_.Run(kSecondsAtTheEnd);
            game_.Inspect(kAnyStock);
        }
        touched_ = hidden;
    }

private:
    // What the commands and taps change, bar the few in kUnseenChanges.
    std::string Fingerprint() {
        ICarServices* const services = game_.Loaded();
        const std::string state = services ? JSON::Stringify(services->GameStateService().GameState()) : "";
        const Vec3 camera = game_.GetScene().GetCamera().GetNode().Position();
        return fmt::format("{} {} {} {} {}\n{}\n{}", game_.GetRuntime().Time().Scale(), game_.GetScene().Time().Scale(),
                           camera.x, camera.y, camera.z, state, game_.Describe());
    }

    TemporaryFolder data_;
    WatchedGame game_;
    int port_ = 0;
    std::string untouched_;
    bool touched_ = false;
};

}  // namespace

void AnswerPackets(std::string_view input) {
    // It ends the process on purpose, once it has deleted the save.
    if (ContainsIgnoringCase(input, "clearCache")) return;
    static std::optional<GameRig> rig;
    if (rig && !rig->Untouched()) rig.reset();
    if (!rig) rig.emplace();
    rig->Answer(input);
}

}  // namespace Fuzz
