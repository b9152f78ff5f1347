/*
 * Runs each command over the levels that a selection names. Select turns the selection into slots,
 * and ForEach does the work on them one by one and reports the problems of each before the next.
 * Make and Tune share Finish, which writes a level only when no problem was found. Check spreads
 * its levels over parallel jobs instead and reports once they are done. Report adds to the one
 * problem count.
 */
#include "tools/levels/workshop.h"

#include <atomic>
#include <ostream>

#include <unistd.h>

#include "shared/list.h"
#include "shared/storage/files.h"
#include "tools/common/parallel.h"
#include "tools/levels/check/level_check.h"
#include "tools/levels/check/set_check.h"
#include "tools/levels/curve_plot.h"
#include "tools/levels/play/tuner.h"
#include "tools/levels/sketch.h"

namespace Levels {
namespace {

// In points of the win rate, and the limit itself passes: with 52 intended, 60 brings no remark
// and 61 is "easier than intended".
constexpr int kNoticeableMiss = 8;

// The next line of output overwrites it.
void ShowProgress(size_t done, size_t total) {
    // Only on a terminal, so that a redirected error stream is not filled with counts.
    if (isatty(STDERR_FILENO) != 0) fmt::print(stderr, "{} of {}\r", done, total);
}

}  // namespace

void Workshop::Make(std::string_view sketches, const Selection& selection) {
    const std::vector<Slot> selected = Select(selection);
    std::map<int, std::string> texts;
    std::vector<Slot> slots;
    for (const auto& [number, text] : SplitSketches(sketches)) {
        const Slot& slot = library_.SlotOf(number);
        // emplace leaves the first text in place and says false for a repeated number. This loop
        // ends before any level is worked on, so a doubled sketch stops the command with nothing
        // written.
        if (!texts.emplace(number, text).second)
            throw std::invalid_argument(fmt::format("Level {} is sketched twice", number));
        // A sketch outside the selection is passed over, but its number must still be unique.
        if (List::Any(selected, [&](const Slot& it) { return it.number == slot.number; })) slots.push_back(slot);
    }
    ForEach(slots, [&](const Slot& slot, Problems& problems) {
        // Parsing waits until here so that it runs under ForEach's Try, as part of that level's
        // work.
        Finish(slot, ParseSketch(library_, texts.at(slot.number)), problems);
    });
}

void Workshop::Sketches(const Selection& selection) {
    ForEach(Select(selection),
            [&](const Slot& slot, Problems&) { out_ << DrawSketch(library_, slot, library_.Read(slot)); });
}

void Workshop::Tune(const Selection& selection) {
    ForEach(Select(selection),
            [&](const Slot& slot, Problems& problems) { Finish(slot, library_.Read(slot), problems); });
}

void Workshop::Solve(const Selection& selection) {
    ForEach(Select(selection), [&](const Slot& slot, Problems&) {
        LevelRecord record = library_.Read(slot);
        // The namespace is needed: inside the class, plain Solve would find the member function.
        // The same holds for Tune in Finish.
        Levels::Solve(runner_, record);
        library_.Write(slot, record);
        out_ << fmt::format("{:4} solved for {} seeds\n", slot.number, record.solutions.size());
    });
}

void Workshop::Rate(const Selection& selection, const std::optional<std::filesystem::path>& plot) {
    std::vector<CurvePoint> curve;
    ForEach(Select(selection), [&](const Slot& slot, Problems& problems) {
        const LevelRecord record = library_.Read(slot);
        const Rating rating = RateOne(slot, record, problems);
        // Events are rated and printed like the others but have no point on the curve.
        if (!slot.IsEvent()) curve.push_back({slot.number, record.board.isHard, rating});
    });
    if (plot) WriteFile(*plot, DrawCurve(curve));
}

void Workshop::Check(const Selection& selection, const std::filesystem::path& spriteIndex) {
    const std::vector<Slot> slots = Select(selection);
    // Each job touches only its own index in both vectors, so they need no lock; only the counter
    // is shared, and it is atomic. A level that could not be read leaves its record empty.
    std::vector<std::optional<LevelRecord>> records(slots.size());
    std::vector<Problems> problems(slots.size());
    std::atomic<size_t> done = 0;
    const auto check = [&](size_t i) {
        problems[i].Try(
            [&] { problems[i] = CheckLevel(library_, slots[i], records[i].emplace(library_.Read(slots[i]))); });
        ShowProgress(++done, slots.size());
    };
    Tools::ParallelFor(slots.size(), check, runner_.jobs);

    std::map<int, LevelRecord> levels;
    // Reporting after the parallel part keeps the output in slot order and out_ in one thread.
    for (size_t i = 0; i < slots.size(); ++i) {
        Report(PlaceOf(slots[i]), problems[i]);
        if (records[i]) levels.emplace(slots[i].number, *records[i]);
    }
    // CheckSet looks at the levels together, so it runs only when all were selected.
    if (selection.empty()) {
        Report("levels", CheckSet(library_, levels));
        Report("content", CheckTables(library_, spriteIndex));
    }
    out_ << fmt::format("{} levels checked, {} problems\n", slots.size(), problemCount_);
}

std::vector<Slot> Workshop::Select(const Selection& selection) const {
    if (selection.empty()) return library_.Slots();
    std::vector<Slot> slots;
    for (const std::string& range : selection) {
        // "8-20" gives the ends 8 and 20; "8" gives one piece, which is both front and back, so
        // the range is 8 to 8.
        const std::vector<std::string> ends = Split(range, '-');
        const auto first = ParseInt(ends.front());
        const auto last = ParseInt(ends.back());
        const size_t before = slots.size();
        for (const Slot& slot : library_.Slots()) {
            if (first && last && slot.number >= *first && slot.number <= *last) slots.push_back(slot);
        }
        // An end that is not a number matches no slot, so it is refused here just as a range
        // outside the game is.
        if (slots.size() == before) throw std::invalid_argument(fmt::format("The game has no level {}", range));
    }
    return slots;
}

void Workshop::ForEach(const std::vector<Slot>& slots, const std::function<void(const Slot&, Problems&)>& work) {
    for (size_t i = 0; i < slots.size(); ++i) {
        ShowProgress(i, slots.size());
        Problems problems;
        problems.Try([&] { work(slots[i], problems); });
        Report(PlaceOf(slots[i]), problems);
    }
}

void Workshop::Finish(const Slot& slot, LevelRecord record, Problems& problems) {
    // The design is checked first, so a level that fails it is neither tuned nor solved.
    problems = CheckDesign(library_, slot, record);
    if (!problems.lines.empty()) return;
    Levels::Tune(runner_, record);
    Levels::Solve(runner_, record);
    // This replaces the list while RateOne appends to it, so the rating has to come second or its
    // findings would be lost.
    problems = CheckLevel(library_, slot, record);
    RateOne(slot, record, problems);
    if (problems.lines.empty()) library_.Write(slot, record);
}

Rating Workshop::RateOne(const Slot& slot, const LevelRecord& record, Problems& problems) {
    const Board& level = record.board;
    const Rating rating = runner_.Rate(level);
    // Positive when the level is won more often than intended. It only adds a remark to the line;
    // what counts as a problem is for JudgeRating to say.
    const int miss = rating.regular - record.intendedRate;
    out_ << fmt::format("{:4} {:24} {:2} moves  wins {:3} % (intended {:3})  easy {:3} %  random {:3} %{}\n",
                        slot.number, level.name.value_or(""), level.boardData->moves, rating.regular,
                        record.intendedRate, rating.easy, rating.random,
                        miss > kNoticeableMiss    ? "  easier than intended"
                        : miss < -kNoticeableMiss ? "  harder than intended"
                                                  : "");
    for (std::string& problem : JudgeRating(level, rating)) problems.lines.push_back(std::move(problem));
    return rating;
}

void Workshop::Report(std::string_view place, const Problems& problems) {
    for (const std::string& line : problems.lines) out_ << fmt::format("FAILED {}: {}\n", place, line);
    // Counts lines, not levels: a level with three problems adds 3.
    problemCount_ += static_cast<int>(problems.lines.size());
    out_.flush();
}

std::string Workshop::PlaceOf(const Slot& slot) const {
    return library_.FileOf(slot).lexically_relative(library_.Folder()).string();
}

}  // namespace Levels
