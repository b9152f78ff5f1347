/*
 * Makes the checks that reach beyond a single level: how often features return, how hard levels
 * are spaced, and whether names in the data have something behind them. CheckSet compares the
 * level files and records with the library's slots and the tables of mechanics. CheckTables hands
 * over to a TableCheck, which first gathers the known names into four sets and then looks
 * references up in them. In both, an exception thrown inside Try becomes one more line of the
 * result.
 */
#include "tools/levels/check/set_check.h"

#include "gameplay/field/gameplay_car_config.h"
#include "shared/list.h"
#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tools/common/file_tree.h"
#include "tools/levels/check/mechanics.h"

namespace Levels {
namespace {

using Names = std::set<std::string>;

// The level that introduces a mechanic, and two more.
constexpr int kLeastLevelsPerMechanic = 3;

void CheckCoverage(const LevelLibrary& library, const std::map<int, LevelRecord>& levels, Problems& problems) {
    std::map<std::string, int> uses;
    for (const auto& [number, record] : levels) {
        // Adding 0 still creates the entry, so a level beyond kMapLevels can supply a variant
        // without counting for a mechanic.
        for (const std::string& feature : FeaturesOf(library, record.board))
            uses[feature] += number <= kMapLevels ? 1 : 0;
    }
    for (const Mechanic& mechanic : Mechanics()) {
        // An unseen mechanic is inserted here with a count of 0. The loop over the variants tests
        // for mere presence, so the two tables must not share a name.
        const int count = uses[std::string(mechanic.name)];
        problems.Require(count >= kLeastLevelsPerMechanic,
                         fmt::format("{} is on {} map levels, but must come back twice", mechanic.name, count));
    }
    for (const std::string_view variant : Variants()) {
        problems.Require(uses.contains(std::string(variant)), fmt::format("no level has {}", variant));
    }
}

void CheckHardLevels(const std::map<int, LevelRecord>& levels, Problems& problems) {
    // A level absent from the map counts as not hard; contains keeps at() from throwing.
    const auto isHard = [&](int number) { return levels.contains(number) && levels.at(number).board.isHard; };
    problems.Require(isHard(kFirstHardLevel), fmt::format("level {} must be the first hard one", kFirstHardLevel));
    // The first episode is left out. With episodes of 10, say, the ranges would be 11 to 20, 21 to
    // 30 and so on. For level 21, number - 1 looks back at 20, so a hard pair across the border is
    // found.
    for (int first = kEpisodeLevels + 1; first <= kMapLevels; first += kEpisodeLevels) {
        int count = 0;
        for (int number = first; number < first + kEpisodeLevels; ++number) {
            count += isHard(number) ? 1 : 0;
            problems.Require(!isHard(number) || !isHard(number - 1),
                             fmt::format("level {} follows another hard one", number));
        }
        problems.Require(count >= 1 && count <= 3,
                         fmt::format("the episode from level {} on has {} hard levels", first, count));
    }
}

JsonDocument ReadJson(const std::filesystem::path& file) {
    return JsonDocument::Parse(ReadFile(file), file.string());
}

// The keys are copied into strings, since the callers pass objects from temporary documents.
void AddKeys(const JsonReader& object, Names& names) {
    for (const JsonReader::Member& member : object.Members()) names.emplace(member.key);
}

// Meant for a single Run: problems_ keeps growing, so a second one would repeat its lines. The
// library is held by reference and must outlive the object.
class TableCheck {
public:
    TableCheck(const LevelLibrary& library, const std::filesystem::path& spriteIndex) : library_(library) {
        const std::filesystem::path& content = library.Folder();
        AddKeys(ReadJson(spriteIndex).Root()["sprites"], sprites_);
        for (const auto& file : Tools::FilesBelow(content / "texts/en", ".json")) {
            AddKeys(ReadJson(content / "texts/en" / file).Root(), texts_);
        }
        // A sound is known by its stem alone, so "city/horn.ogg" becomes "horn".
        for (const auto& file : Tools::FilesBelow(content / "audio", ".ogg")) sounds_.insert(file.stem().string());
        // The tables name templates by a .prefab path, while the files end in .json:
        // "cars/red.json" is stored as "cars/red.prefab". The loop takes a copy because
        // replace_extension changes the path in place.
        for (auto file : Tools::FilesBelow(content / "templates", ".json")) {
            templates_.insert(file.replace_extension(".prefab").generic_string());
        }
    }

    Problems Run() {
        for (const Target& row : library_.Tables().GetTargets()) CheckTarget(row);
        for (const Blocker& row : library_.Tables().GetBlockers())
            Need("tables/Blocker.json", "template", templates_, row.asset);
        const JsonDocument episodes = ReadJson(library_.Folder() / "tables/Episodes.json");
        for (const JsonReader& row : episodes.Root().Items()) {
            Need("tables/Episodes.json", "text", texts_, row["name"].AsString());
            Need("tables/Episodes.json", "sprite", sprites_, row["background"].AsString());
        }
        const JsonDocument endless = ReadJson(library_.Folder() / "tables/EndlessLevels.json");
        for (const JsonReader& row : endless.Root().Items()) CheckEndlessBoard(row["boardId"].AsInt());
        for (const auto& [id, tutorial] : library_.Tutorials().Tutorials()) CheckBubbles(id, tutorial);
        return problems_;
    }

private:
    // An empty name passes, so a row may leave a reference out.
    void Need(std::string_view place, const char* kind, const Names& known, const std::string& name) {
        problems_.Require(name.empty() || known.contains(name),
                          fmt::format("{}: there is no {} \"{}\"", place, kind, name));
    }

    void CheckTarget(const Target& row) {
        constexpr char kPlace[] = "tables/Targets.json";
        Need(kPlace, "template", templates_, row.asset);
        Need(kPlace, "sprite", sprites_, row.groundAsset);
        // Either sprite will do: Sprite() is looked up only when the first frame's is unknown.
        if (!sprites_.contains(row.FirstFrameSprite())) Need(kPlace, "sprite", sprites_, row.Sprite());
        Need(kPlace, "sound", sounds_, row.completeSfx);
        for (const std::string& key : {row.name, row.ruleLockit, row.wonLockit, row.lostLockit})
            Need(kPlace, "text", texts_, key);
        // The rules often compare ids without the type: these are the cars', the aircraft's and the machines'.
        const bool isTaken =
            row.id <= 6 || (row.id >= 15 && row.id <= 17) ||
            (row.id >= kBarrierSign && row.id <= GameplayCarConfig::kRunnerSign) ||
            List::Any(library_.Tables().GetBlockers(), [&](const Blocker& it) { return it.id == row.id; });
        // An id of 16 fails, for example, and so does any id that a blocker has. The first range
        // has no lower end, so 0 and below are taken too.
        problems_.Require(!isTaken, fmt::format("{}: the id {} means something else on a board", kPlace, row.id));
    }

    void CheckEndlessBoard(int id) {
        const bool isOnMap =
            List::Any(library_.Slots(), [id](const Slot& slot) { return slot.id == id && !slot.IsEvent(); });
        problems_.Require(isOnMap && !library_.Tutorials().Find(id),
                          fmt::format("tables/EndlessLevels.json: {} is no map board without a tutorial", id));
    }

    void CheckBubbles(int boardId, const BoardTutorial& tutorial) {
        const std::string place = fmt::format("the tutorial of board {}", boardId);
        for (const TutorialStep& step : tutorial.steps) {
            if (!step.bubblePopupParameters) continue;
            Need(place, "text", texts_, step.bubblePopupParameters->descriptionLockit);
            Need(place, "text", texts_, step.bubblePopupParameters->buttonLockit);
            Need(place, "sprite", sprites_, step.bubblePopupParameters->spritePath);
        }
    }

    const LevelLibrary& library_;
    Names sprites_;
    Names texts_;
    Names sounds_;
    Names templates_;
    Problems problems_;
};

}  // namespace

Problems CheckSet(const LevelLibrary& library, const std::map<int, LevelRecord>& levels) {
    Problems problems;
    const std::filesystem::path folder = library.Folder() / "levels";
    // Paths are compared by their text, without asking the disk, so FileOf and this folder must be
    // written alike.
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        problems.Require(
            List::Any(library.Slots(), [&](const Slot& slot) { return library.FileOf(slot) == folder / file; }),
            fmt::format("{} is no level of the game", file.string()));
    }
    problems.Try([&] { CheckCoverage(library, levels, problems); });
    CheckHardLevels(levels, problems);
    return problems;
}

Problems CheckTables(const LevelLibrary& library, const std::filesystem::path& spriteIndex) {
    Problems problems;
    // The result is assigned only if nothing throws. Otherwise the lines gathered inside the
    // TableCheck go with it, and the error is the sole line.
    problems.Try([&] { problems = TableCheck(library, spriteIndex).Run(); });
    return problems;
}

}  // namespace Levels
