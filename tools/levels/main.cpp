#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/levels/replay.h"

namespace {

using namespace Levels;

struct Arguments {
    std::filesystem::path content;
    std::string level;
    Replay replay;

    LevelLibrary Library() const { return LevelLibrary(content.empty() ? FindContentFolder() : content); }
};

void AddReplayCommand(CLI::App& app, Arguments& arguments, const char* name, const char* help, decltype(Run) command) {
    CLI::App* sub = app.add_subcommand(name, help);
    sub->add_option("FILE", arguments.level, "A level's file (JSON, or .txt as `show` draws it) or number")->required();
    sub->add_option("--seed", arguments.replay.seed, "The level's first seed if absent")->type_name("BOARD,CAR");
    sub->add_option("--garage-seed", arguments.replay.garageSeed, "Also opens the garage on an early level");
    sub->add_option("--taps", arguments.replay.taps, "The arrows to tap")->type_name("\"x,y x,y\"")->expected(0, 1);
    sub->callback([&arguments, command] {
        const LevelLibrary library = arguments.Library();
        command(library, library.Load(arguments.level), arguments.replay, std::cout);
    });
}

}  // namespace

int main(int argc, char** argv) try {
    Arguments arguments;
    CLI::App app("Plays and draws Carpool's levels without a screen.");
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", arguments.content, "The content folder")->check(CLI::ExistingDirectory);
    AddReplayCommand(app, arguments, "run", "Prints a line of JSON for the start and for each tap", Run);
    AddReplayCommand(app, arguments, "show", "Draws the level, or with a seed or taps the game, as text", Show);
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "carpool-levels: {}\n", error.what());
    return 1;
}
