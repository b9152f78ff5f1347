/*
 * Replays one game from a seed and a list of taps and writes its state at the start and after each
 * tap, as lines of JSON or as text with a drawn board. Both forms share one routine that drives
 * the game and hands the player to a callback, so they differ only in what they print. The
 * script's taps come first, then those of the replay, then the plausible player if asked for.
 */
#include "tools/levels/replay.h"

#include <ostream>

#include <fmt/format.h>

#include "gameplay/score/i_score_controller.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/notation/level_text.h"
#include "gameplay/setup/notation/vocabulary.h"
#include "gameplay/targets/i_target_controller.h"
#include "shared/storage/json_writer.h"
#include "tools/levels/play/first_time_game.h"

namespace Levels {
namespace {

const char* NameOf(GameResult result) {
    // The order must follow the values of GameResult, which serve as the index. A value past the
    // end makes at() throw.
    constexpr std::array kNames{"playing", "won", "lost", "out_of_moves"};
    return kNames.at(static_cast<size_t>(result));
}

std::string FirstSeed(const Board& level) {
    return level.regularSeeds && !level.regularSeeds->empty() ? level.regularSeeds->front() : "0,0";
}

// Reports the start, with no tap, and then each tap.
void Play(const LevelLibrary& library, const Board& level, const Replay& replay,
          const std::function<void(HeadlessPlayer&, std::optional<Point>)>& report) {
    const std::vector<Point> taps = ParseTaps(replay.taps);
    const std::string seed = replay.seed.empty() ? FirstSeed(level) : replay.seed;
    GameSettings settings = FirstTimeSettings(library, level, seed, replay.garageSeed.value_or(0));
    // Without a garage seed the settings keep their own garage status, and 0 serves as the seed.
    if (replay.garageSeed) settings.garage = FeatureStatus::Active;

    FirstTimeGame game(library, level, std::move(settings));
    report(game.Player(), std::nullopt);
    // Set after the report of the start and before the script, so that the script's taps are
    // reported too.
    game.OnTap([&](Point tap) { report(game.Player(), tap); });
    game.PlayScript();
    // Skips the taps that the script has already made. If it tapped 1,1 and 2,2, a list of "1,1
    // 2,2 3,3" plays only 3,3, while a list of "3,3" differs at once and is played whole. Passing
    // both ends lets either list be the shorter.
    const auto afterScript = std::mismatch(taps.begin(), taps.end(), game.Taps().begin(), game.Taps().end()).first;
    for (auto tap = afterScript; tap != taps.end(); ++tap) {
        // A refused tap is reported here, so that the output still has an entry for it.
        if (!game.Tap(*tap)) report(game.Player(), *tap);
    }
    if (replay.playOn) game.PlayToTheEnd(Skill::Plausible, 0);
}

void WriteField(JsonWriter& json, const FieldModel& field) {
    json.BeginObject();
    json.Key("x").Integer(field.Position().x);
    json.Key("y").Integer(field.Position().y);
    json.Key("type").Integer(static_cast<int>(field.FieldType()));
    json.Key("id").Integer(field.Id());
    json.Key("color").Integer(static_cast<int>(field.Color()));
    json.Key("direction").Integer(static_cast<int>(field.Direction()));
    json.EndObject();
}

std::string StateAsJson(HeadlessPlayer& player) {
    JsonWriter json;
    json.BeginObject();
    json.Key("moves").Integer(player.MovesLeft());
    json.Key("score").Integer(player.Score());
    json.Key("next").Integer(player.Session().NextCar().id);
    json.Key("goals").BeginArray();
    for (const auto& [id, goal] : player.Controller().TargetController().Strategies().Ordered()) {
        json.BeginObject();
        json.Key("id").Integer(id);
        json.Key("current").Integer(goal->Progress().current);
        json.Key("total").Integer(goal->Progress().total);
        json.EndObject();
    }
    json.EndArray().Key("fields").BeginArray();
    for (const FieldModel* field : player.Controller().Model().GameFields()) WriteField(json, *field);
    json.EndArray().Key("result").String(NameOf(player.Result()));
    return json.EndObject().Text();
}

std::string StateAsText(HeadlessPlayer& player) {
    // A plain car is named by its colour, a boost by its asset up to the first slash: "a/b" gives
    // "a", and a name without a slash is kept whole.
    const Car next = player.Session().NextCar();
    std::string text = fmt::format(
        "moves {}, score {}, next {}", player.MovesLeft(), player.Score(),
        next.type == BoostType::NONE ? EnumName(next.color) : std::string(next.asset.substr(0, next.asset.find('/'))));
    for (const auto& [id, goal] : player.Controller().TargetController().Strategies().Ordered()) {
        text +=
            fmt::format(", {} {}", Vocabulary::WordFor(Vocabulary::kGoals, goal->Type()), goal->Progress().ToString());
    }
    return text + ", " + NameOf(player.Result());
}

}  // namespace

void Run(const LevelLibrary& library, const Board& level, const Replay& replay, std::ostream& out) {
    Play(library, level, replay,
         [&](HeadlessPlayer& player, std::optional<Point>) { out << StateAsJson(player) << '\n'; });
}

void Show(const LevelLibrary& library, const Board& level, const Replay& replay, std::ostream& out) {
    // A garage seed alone starts no game: the stored level is drawn, and the garage seed has no
    // effect.
    if (replay.seed.empty() && replay.taps.empty() && !replay.playOn) {
        out << BlameLevel(level, [&] { return DrawLevel(level, library.Tables()); });
        return;
    }
    Play(library, level, replay, [&](HeadlessPlayer& player, std::optional<Point> tap) {
        out << (tap ? fmt::format("\n// tap {},{}: ", tap->x, tap->y) : "// start: ") << StateAsText(player) << '\n'
            << DrawBoard(player.Controller(), library.Tables());
    });
}

}  // namespace Levels
