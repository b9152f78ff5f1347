/*
 * Reads the command line and runs one command on the levels. Options are parsed into a single
 * Arguments object, and the callback of the chosen subcommand then builds the library from it and
 * hands over to a replay function or to a Workshop. A workshop's problems come back through
 * Arguments as the exit status, while exceptions end in main's handler.
 */
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "shared/log.h"
#include "shared/storage/files.h"
#include "tools/levels/replay.h"
#include "tools/levels/workshop.h"

namespace {

using namespace Levels;

// Shared by the subcommands. CLI11 and the callbacks keep references into it, so it must outlive
// the parsing, and its values count only once a callback runs.
struct Arguments {
    std::filesystem::path content;
    std::string level;
    Replay replay;
    Workshop::Selection selection;
    std::filesystem::path sketches;
    unsigned jobs = 0;
    int games = TrialRunner::kUsualGames;
    bool plot = false;
    bool failed = false;

    // Called from the callbacks alone, so asking for help does not depend on finding a content
    // folder.
    LevelLibrary Library() const { return LevelLibrary(content.empty() ? FindContentFolder() : content); }
};

void AddReplayCommand(CLI::App& app, Arguments& arguments, const char* name, const char* help, decltype(Run) command) {
    CLI::App* sub = app.add_subcommand(name, help);
    sub->add_option("FILE", arguments.level, "A level's file (JSON, or .txt as `show` draws it) or number")->required();
    sub->add_option("--seed", arguments.replay.seed, "The level's first seed if absent")->type_name("BOARD,CAR");
    sub->add_option("--garage-seed", arguments.replay.garageSeed, "Also opens the garage on an early level");
    // The range 0 to 1 lets --taps stand without a value.
    sub->add_option("--taps", arguments.replay.taps, "The arrows to tap")->type_name("\"x,y x,y\"")->expected(0, 1);
    sub->add_flag("--play", arguments.replay.playOn, "Lets the plausible player finish the game");
    // Holds the arguments by reference, because they are still unparsed when the command is
    // registered.
    sub->callback([&arguments, command] {
        const LevelLibrary library = arguments.Library();
        command(library, library.Load(arguments.level), arguments.replay, std::cout);
    });
}

CLI::App* AddWorkshopCommand(CLI::App& app, Arguments& arguments, const char* name, const char* help,
                             std::function<void(Workshop&, const LevelLibrary&)> command) {
    return app.add_subcommand(name, help)->callback([&arguments, command = std::move(command)] {
        const LevelLibrary library = arguments.Library();
        Workshop workshop({library, arguments.jobs, arguments.games}, std::cout);
        command(workshop, library);
        // Problems do not throw: the command runs to its end, and main turns the flag into exit
        // status 1.
        arguments.failed = workshop.ProblemCount() > 0;
    });
}

void AddWorkshopCommands(CLI::App& app, Arguments& arguments) {
    Workshop::Selection& levels = arguments.selection;
    // The commands given here run after this function has returned, so they may refer to the
    // arguments, which main owns, but not to local objects.
    const auto add = [&](const char* name, const char* help, auto command) {
        return AddWorkshopCommand(app, arguments, name, help, command);
    };
    // Adapts a Workshop method that needs only the selection to the callback's two parameters. The
    // method pointer is copied, since this parameter is gone when the callback runs.
    const auto plain = [&levels](void (Workshop::*command)(const Workshop::Selection&)) {
        return [&levels, command](Workshop& workshop, const LevelLibrary&) { (workshop.*command)(levels); };
    };
    CLI::App* make =
        add("make", "Turns sketches into tuned and solved level files",
            [&](Workshop& workshop, const LevelLibrary&) { workshop.Make(ReadFile(arguments.sketches), levels); });
    make->add_option("SKETCHES", arguments.sketches, "A text file of one or more sketches")->required();
    CLI::App* rate = add("rate", "Measures the win rates", [&](Workshop& workshop, const LevelLibrary& library) {
        // Lies beside the content folder, so --content moves the picture too.
        const std::filesystem::path plot = library.Folder() / "../docs/levels_curve.svg";
        workshop.Rate(levels, arguments.plot ? std::optional(plot) : std::nullopt);
    });
    rate->add_flag("--plot", arguments.plot, "Writes docs/levels_curve.svg");
    CLI::App* check = add("check", "Checks levels and replays their solutions; without N also the set and the tables",
                          [&](Workshop& workshop, const LevelLibrary&) {
                              workshop.Check(levels, ProgramFolder() / "../data/atlases/index.json");
                          });
    // The last three commands are registered while this list is built, and the braces fix their
    // order from left to right. The loop then gives N to the six workshop commands alike.
    for (CLI::App* sub : {make, rate, check, add("sketch", "Prints levels as sketches", plain(&Workshop::Sketches)),
                          add("tune", "Chooses moves, seeds and stars anew, and solves", plain(&Workshop::Tune)),
                          add("solve", "Stores a win with three stars for each seed", plain(&Workshop::Solve))}) {
        sub->add_option("N", levels, "Levels and ranges, such as 7 20-30 2001; all if absent");
    }
}

}  // namespace

// The try block spans the whole function, so errors from setting up, parsing and running a command
// print one line and give exit status 1.
int main(int argc, char** argv) try {
    // The rules warn of every scripted car that they drop, which is no news over thousands of games.
    Log::SetUp({.error = [](std::string_view message) { fmt::print(stderr, "{}\n", message); }});
    Arguments arguments;
    CLI::App app("Makes, checks and plays Carpool's levels without a screen.");
    // Subcommands inherit the fallthrough when they are added, so it must be set first. It lets
    // the general options follow the command's name, as in "rate 7 --jobs 4".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", arguments.content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--jobs", arguments.jobs, "The number of threads; all cores if absent");
    app.add_option("--games", arguments.games, "The games to play on each seed")->check(CLI::Range(10, 10000));
    AddWorkshopCommands(app, arguments);
    AddReplayCommand(app, arguments, "run", "Prints a line of JSON for the start and for each tap", Run);
    AddReplayCommand(app, arguments, "show", "Draws the level, or with a seed or taps the game, as text", Show);
    // Also runs the chosen callback. It returns from main by itself for a faulty command line or
    // for --help.
    CLI11_PARSE(app, argc, argv);
    return arguments.failed ? 1 : 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "carpool-levels: {}\n", error.what());
    return 1;
}
