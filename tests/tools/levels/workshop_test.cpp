/*
 * Takes levels through the workshop, from a text sketch to a finished level file, and checks what
 * is refused on the way. The fixture copies the real tables into a temporary content folder, which
 * starts without levels, and opens a library on it. Most tests parse a small sketch and hand the
 * record straight to one checker, looking for a part of the reason it gives; others let the
 * workshop write the file and read it back. Expected reasons are parts of messages, so rewording a
 * message means changing it here too.
 */
#include "tools/levels/workshop.h"

#include <sstream>

#include <gmock/gmock.h>

#include "shared/storage/files.h"
#include "tools/levels/check/level_check.h"
#include "tools/levels/check/set_check.h"
#include "tools/levels/play/forecast.h"
#include "tools/levels/sketch.h"

namespace Levels {
namespace {

using testing::HasSubstr;

// Its number has to stay 13, the slot that the fixture's slot_ refers to. Its ambulance is the one
// that the test of the set finds on a single map level.
constexpr char kSketch[] = R"(level: 13
name: Rescue
rate: 76
cars: R4 G4 Y4 B4
_          v v v v v _
>          . . . . . <
>          . ? # ? . <
ambulance> ? ? ? ? . <
>          . ? . ? . <
>          . . . . . <
_          ^ ^ ^ ^ ^ _
)";

class LevelWorkshop : public testing::Test {
protected:
    // Static, because it runs while the fixture is still being built: it fills the folder before
    // library_ is opened on the path it returns.
    static std::filesystem::path WithTables(const TemporaryFolder& folder) {
        std::filesystem::copy(FindContentFolder() / "tables", folder / "tables");
        return folder.Path();
    }

    // Gives back the workshop's report. A level that fails is told of in this text, which is why
    // callers search it for a reason.
    std::string Make(std::string_view sketches, unsigned jobs = 1) {
        std::ostringstream out;
        Workshop({library_, jobs, 20}, out).Make(sketches, {});
        return out.str();
    }

    // The text follows directly after the header, so it may begin with one more header line, such
    // as "goals: bin 2", before the cells.
    LevelRecord Sketched(int number, std::string_view rest) {
        return ParseSketch(library_, fmt::format("level: {}\nname: A\nrate: 90\ncars: R3 G3\n{}", number, rest));
    }

    // The order of these three members counts: the library needs the filled folder, and the slot
    // is looked up in the library. They are destroyed in reverse, so the folder outlives its
    // users.
    TemporaryFolder folder_;
    LevelLibrary library_{WithTables(folder_)};
    const Slot& slot_ = library_.SlotOf(13);
};

TEST_F(LevelWorkshop, ALevelComesBackFromItsOwnSketchOnAnyNumberOfThreads) {
    ASSERT_THAT(Make(kSketch), testing::Not(HasSubstr("FAILED")));
    const std::string file = ReadFile(library_.FileOf(slot_));
    const std::string sketch = DrawSketch(library_, slot_, library_.Read(slot_));
    // With the old file gone, equal bytes below can only come from the second run, which starts
    // from the drawn sketch and uses three threads.
    std::filesystem::remove(library_.FileOf(slot_));
    Make(sketch, 3);
    EXPECT_EQ(ReadFile(library_.FileOf(slot_)), file);
}

TEST_F(LevelWorkshop, ADesignOutOfReachIsNamedAndNotWritten) {
    const std::string head = "level: 13\nname: A\nrate: 70\ncars: R3\n";
    EXPECT_THAT(Make(head + "> . R> R< # bin"), HasSubstr("013.json: too hard"));
    EXPECT_THAT(Make(head + "> . R> R< bin"), HasSubstr("outside the band"));
    EXPECT_FALSE(std::filesystem::exists(library_.FileOf(slot_)));
}

TEST_F(LevelWorkshop, TheCheckNoticesWhatSpoilsAFinishedLevel) {
    Make(kSketch);
    // Each case spoils one thing in a fresh copy of the good level, so the reason found belongs to
    // that change. Level 13 must carry the id 1013, and two easy seeds are wanted, so dropping one
    // is enough to be noticed.
    const std::pair<void (*)(LevelRecord&), const char*> cases[] = {
        {[](LevelRecord& level) { level.board.boardData->moves = 1; }, "is refused"},
        {[](LevelRecord& level) { level.solutions[0].taps.resize(3); }, "does not win"},
        {[](LevelRecord& level) { level.solutions.pop_back(); }, "no solution"},
        {[](LevelRecord& level) { level.board.starPointsZ = 99999; }, "three stars"},
        {[](LevelRecord& level) { level.board.starPointsX = 210; }, "no star"},
        {[](LevelRecord& level) { level.board.easySeeds->pop_back(); }, "two easy seeds"},
        {[](LevelRecord& level) { level.board.id = 5582; }, "id must be 1013"},
    };
    for (const auto& [spoil, reason] : cases) {
        LevelRecord level = library_.Read(slot_);
        spoil(level);
        EXPECT_THAT(CheckLevel(library_, slot_, level).lines, testing::Contains(HasSubstr(reason)));
    }
}

TEST_F(LevelWorkshop, FaultsOfDesignAreNamed) {
    // The number chooses which rules apply: smog belongs to level 33, so level 10 has it too early
    // and level 33 may not go without it. Positions in reasons are column, then row, counted from
    // 0: in "4,1: the rail breaks off" the cell is the snow at the end of the second line. The
    // last board is nine cells wide, one more than allowed.
    const struct {
        int number;
        const char* cells;
        const char* reason;
    } cases[] = {
        {10, "> bin smog", "smog is not introduced until level 33"},
        {33, "> bin", "must introduce smog"},
        {2001, "> snow", "snow is not introduced"},
        {110, "goals: bin 2\n> bin", "asks for 2, and the board has 1"},
        {110, "> bin R", "needs a direction"},
        {110, "> sign> . sign< bin", "in a circle"},
        {110, "> taxi> .\n. . bay", "no bay"},
        {110, "> . . . .\nrail- rail- train>+rail- rail- snow", "4,1: the rail breaks off"},
        {110, "> . . .\nrail- rail- train>+railJ rail-", "straight piece"},
        {110, "> . .\nrail- train>+rail- rail-", "2 free rails"},
        {110, "> race>+road- road- road| road!>", "before a finish"},
        {110, "> pad pad .\n. . . .", "overlaps"},
        {110, "> grass snow", "overgrow"},
        {110, "> bin antenna0", "antenna starts on"},
        {110, "> ambulance>+tarp", "are covered"},
        {110, "> bin fountain3 %", "cells that it covers"},
        {110, "> bin . . . . . . .", "at most 8 wide"},
    };
    for (const auto& [number, cells, reason] : cases) {
        EXPECT_THAT(CheckDesign(library_, library_.SlotOf(number), Sketched(number, cells)).lines,
                    testing::Contains(HasSubstr(reason)))
            << cells;
    }
}

TEST_F(LevelWorkshop, ABoardMustStartAtRestAndFitItsTutorial) {
    // The script of level 31 sends a violet car from 0,2 and lights that row up to 4,2.
    const std::pair<const char*, const char*> cases[] = {
        {"> . . V> V<", ""},
        {"> . . V> V>", "is free to drive"},
        {"> . V> V<", "4,2 is missing"},
        {"> . . R> R<", "Violet, which is not on the board"},
        {". > . V> V<", "0,2 is no free arrow"},
        {"> . . V> R<", "matches nothing"},
    };
    // The row is put below two others, which makes it y 2, the row that the tutorial's script
    // taps. "> . V> V<" ends at 3,2, and so 4,2 is missing.
    for (const auto& [row, reason] : cases) {
        Problems problems;
        problems.Try([&] { RequireFitSeed(library_, Sketched(31, fmt::format("snow\n.\n{}", row)).board, "1,1"); });
        // An empty reason stands for a board that fits. Every text contains the empty string, so
        // for that case only this line decides.
        EXPECT_EQ(problems.lines.empty(), *reason == '\0') << row;
        EXPECT_THAT(Join(problems.lines, ""), HasSubstr(reason));
    }
}

TEST_F(LevelWorkshop, ThePlayerPrefersTheTopRow) {
    for (const char* cells : {"> . R> R< #\n# # # # #\n> . G> R< #\n# # # # bin",        // a match to none
                              "> . R> R< bin\n# # # # #\n> . R> R< #",                   // a match beside a goal
                              "> . R> R< ambulance<\n# # # # #\n> . R> R< #",            // one that frees a vehicle
                              "> . R>+snow R< #\n# # # # #\n> . R>+snow+sleep R< #"}) {  // sleepers do not match
        const Board level = Sketched(110, cells).board;
        const HeadlessPlayer player(level, FirstTimeSettings(library_, level, "1,1", 0));
        const Glance glance(player.Controller());
        const Car red{.color = FieldColor::Red};
        // Row 0 is the top line of the sketch. Both taps send the same red car into the same
        // position, so only the rows differ, and a tie fails.
        EXPECT_GT(ForecastTap(glance, red, {0, 0}), ForecastTap(glance, red, {0, 2})) << cells;
    }
}

TEST_F(LevelWorkshop, TheSetAndTheTablesNameWhatIsMissing) {
    // A set of one level is enough: it has too few ambulances, and the levels it lacks are named.
    const std::string set = Join(CheckSet(library_, {{13, ParseSketch(library_, kSketch)}}).lines, "\n");
    EXPECT_THAT(set, testing::AllOf(HasSubstr("ambulance is on 1 map levels"), HasSubstr("level 18 must be")));

    // Only the snow sprite and its template exist. The check must therefore ask for the grass
    // sprite and leave "snow/Snow" out; the quotes in the pattern make it match that whole name.
    WriteFile(folder_ / "index.json", R"({"sprites": {"snow/Snow": {}}})");
    WriteFile(folder_ / "templates/snow/Snow.json", "{}");
    const std::string tables = Join(CheckTables(library_, folder_ / "index.json").lines, "\n");
    EXPECT_THAT(tables, testing::AllOf(HasSubstr("sprite \"grass/Grass\""), HasSubstr("sound \"snow_in\""),
                                       HasSubstr("text \"Goal_Snow_Won\""), testing::Not(HasSubstr("\"snow/Snow"))));
}

}  // namespace
}  // namespace Levels
