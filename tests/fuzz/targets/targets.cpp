/*
 * Maps target names to functions that each feed one input to a reader of the game and then use
 * what was accepted. Accepts swallows only the error type by which a reader may refuse input, so
 * any other exception, including one from Require, leaves the target and counts as a failure. The
 * fuzzer's entry point and the regression test both get their target from FindTarget. Some targets
 * keep static state between inputs, to save the cost of building it again.
 */
#include "tests/fuzz/targets/targets.h"

#include "app/content/model/settings.h"
#include "app/foundation/input_button.h"
#include "app/state/model/game_state.h"
#include "app/ui/view_components.h"
#include "engine/animation/animator.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "gameplay/setup/headless_player.h"
#include "gameplay/setup/level_error.h"
#include "gameplay/setup/level_file.h"
#include "shared/storage/compression.h"
#include "shared/storage/json.h"
#include "tests/fuzz/targets/answers.h"
#include "tests/fuzz/targets/packets.h"
#include "tests/support/folders.h"

namespace Fuzz {
namespace {

using namespace Jastrel::Shared;

// A std::logic_error is not among the refusals, so a promise broken inside Accepts still gets out.
void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

/// False when the action throws one of the errors by which input is refused.
template <class Refusal, class Action>
bool Accepts(Action action) try {
    action();
    return true;
} catch (const Refusal&) {
    return false;
}

void PlayLevel(std::string_view input) {
    using namespace Jastrel::Gameplay;
    constexpr int kMostTaps = 80;  // more than the moves of any level, which end the game
    // Loaded once and shared by all later inputs, which only read it.
    static const ContentTables kTables(Testing::SourceFolder() / "content");

    Board level;
    if (!Accepts<JsonError>([&] { level = ParseLevelFile(input, "level"); })) return;
    // A level can parse and still be refused here, while its seeds, settings or player are made or
    // while it is played.
    Accepts<LevelError>([&] {
        const bool hasSeeds = level.easySeeds && !level.easySeeds->empty();
        // A level without easy seeds is played with the fixed pair, so that the same input gives
        // the same game.
        const GameSeedsModel seeds = ParseSeeds(level, hasSeeds ? level.easySeeds->front() : "1,1");
        HeadlessPlayer player(level, CreateHeadlessSettings(level, kTables, seeds));
        // The level's id chooses the taps, so that the fuzzer can steer them.
        SubtractiveRandom random(level.id);
        for (int taps = 0; taps < kMostTaps && player.Result() == GameResult::Playing; ++taps) {
            const std::vector<Point> arrows = player.FreeArrows();
            // Checked before the tap, since RandomElement needs something to choose from.
            Require(!arrows.empty(), "a game that goes on has a free arrow");
            player.Tap(RandomElement(arrows, random));
        }
        player.PlayRushHour();
    });
}

/// What was accepted gets stored, and must load again at the next start.
template <class Record>
std::optional<Record> ReadAndStore(std::string_view input) {
    Record record;
    if (!Accepts<JsonError>([&] { record = JSON::Parse<Record>(input); })) return std::nullopt;
    // This second parse stands outside Accepts on purpose: a JsonError from text that the game
    // wrote itself is a failure, not a refusal. The caller gets the reloaded record, not the first
    // one.
    return JSON::Parse<Record>(JSON::Stringify(record));
}

void ReadSettings(std::string_view input) {
    ReadAndStore<Vantor::Settings>(input);
}

void ReadState(std::string_view input) {
    // The hash is dropped; the call only has to get through the reloaded state without failing.
    if (const auto state = ReadAndStore<Vantor::GameState>(input)) state->GetHashCode();
}

void Decode(std::string_view input) {
    constexpr std::size_t kMaxSize = 1 << 16;
    // The limit of 65536 bytes keeps a tiny input from unpacking into a huge one; going past it
    // must be refused, not returned.
    Accepts<EncodingError>([&] { Require(Decompress(input, kMaxSize).size() <= kMaxSize, "the size limit holds"); });
    Accepts<EncodingError>([&] { FromBase64(input); });
    const XorCipher cipher("key");
    // Not wrapped in Accepts, so decrypting must cope with any bytes without throwing.
    cipher.Decrypt(input);

    // From here the input is plain data to be encoded, and an EncodingError on the way back is a
    // failure.
    Require(Decompress(Compress(input)) == input, "compression loses nothing");
    Require(FromBase64(ToBase64(input)) == input, "base64 loses nothing");
    // Encrypt may give no result, and then there is nothing to compare.
    if (const auto scrambled = cipher.Encrypt(input)) {
        Require(cipher.Decrypt(*scrambled) == input, "scrambling loses nothing");
    }
}

/// Plays each animator's clips in turn, so that their curves and events run to the end.
void PlayEveryClip(Engine::Runtime& runtime, Engine::Node root) {
    constexpr std::size_t kMostClips = 8;
    constexpr int kFramesPerClip = 3;
    std::vector<Engine::Node> animated;
    for (const Engine::Node node : root.Subtree()) {
        if (node.Peek<Engine::Animator>() != nullptr) animated.push_back(node);
    }
    for (std::size_t clip = 0; clip < kMostClips && !animated.empty(); ++clip) {
        for (const Engine::Node node : animated) {
            // Frames run between the rounds and may remove nodes or components, so both are looked
            // up anew each time.
            Engine::Animator* const animator = node ? node.Peek<Engine::Animator>() : nullptr;
            // An animator with two clips is told nothing new from the third round on, while the
            // others go on.
            if (animator != nullptr && clip < animator->Clips().size()) animator->Play(animator->Clips()[clip].state);
        }
        // At 0.25 seconds a frame, each round lasts 0.75 seconds, and the eight rounds take 24
        // frames at most.
        for (int frame = 0; frame < kFramesPerClip; ++frame) runtime.RunFrame();
    }
}

/// A runtime that knows the game's components too, as a downloaded template meets them.
struct TemplateStage {
    TemplateStage() {
        constexpr float kFrameSeconds = 0.25F;  // so that a few frames reach the end of a clip
        platform.Clock().SetFrameSeconds(kFrameSeconds);
        // Component types are registered in the constructor, before any template can name them.
        runtime.Templates().Components().Add<Vantor::InputButton>();
        Vantor::AddViewComponents(runtime.Templates().Components());
    }

    // Declared before the runtime, which is built on it and must be destroyed first.
    Engine::HeadlessPlatform platform;
    Engine::Runtime runtime{platform};
};

void ShowTemplate(std::string_view input) {
    static TemplateStage stage;
    Engine::Runtime& runtime = stage.runtime;

    // The stage outlives the input, so the scene of the one before is cleared first, even if that
    // one was refused halfway.
    runtime.UnloadScene();
    if (!Accepts<JsonError>([&] { runtime.Templates().Add("Downloaded", input); })) return;
    const Engine::Node canvas = Engine::CreateScreenCanvas(runtime.GetScene(), "Canvas");
    Engine::Node root;
    // A template can be sound JSON and still fail when its nodes are built, which is a refusal of
    // its own kind.
    if (!Accepts<Engine::TemplateError>([&] { root = runtime.Templates().Instantiate("Downloaded", canvas); })) return;
    for (int frame = 0; frame < 3; ++frame) runtime.RunFrame();
    PlayEveryClip(runtime, root);
    runtime.GetScene().Guarded([] { stage.runtime.BuildDrawing(); });
}

// The names are also the folder names under tests/fuzz/regressions, so a renamed entry needs its
// folder renamed too.
constexpr std::pair<std::string_view, Target> kTargets[] = {
    {"level", PlayLevel},       {"settings", ReadSettings}, {"state", ReadState},         {"compressed", Decode},
    {"template", ShowTemplate}, {"packets", AnswerPackets}, {"league", ReadLeagueAnswer}, {"store", ReadStoreAnswer},
    {"graph", ReadGraphAnswer}, {"board", ReadBoardAnswer},
};

}  // namespace

// The match is exact. The names passed over are gathered on the way, so the error can list them
// all.
Target FindTarget(std::string_view name) {
    std::string names;
    for (const auto& [known, target] : kTargets) {
        if (known == name) return target;
        names += fmt::format(" {}", known);
    }
    throw std::invalid_argument(fmt::format("There is no fuzz target '{}'. There are:{}", name, names));
}

}  // namespace Fuzz
