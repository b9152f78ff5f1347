/*
 * Builds the content of the calendar files in memory first, so an error in the rule ends the run
 * before any file is touched. It then writes those whose bytes differ or, with --verify, names the
 * stale ones and writes nothing. The handler around the whole body turns an exception into a
 * message and exit code 1.
 */
#include <exception>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "shared/storage/files.h"
#include "tools/calendar/schedule.h"
#include "tools/common/file_tree.h"

int main(int argc, char** argv) try {
    std::filesystem::path content = "content";
    bool verify = false;

    CLI::App app("Writes the events' calendar, and the content made from it, from the rule in calendar.json.");
    app.add_option("--content", content, "The content folder")->check(CLI::ExistingDirectory);
    app.add_flag("--verify", verify, "Only tell whether the files are what the rule makes");
    CLI11_PARSE(app, argc, argv);

    // Counts under --verify alone, and past the first stale file, so that one run names them all.
    int stale = 0;
    for (const auto& [file, bytes] : Calendar::ScheduleFiles(content)) {
        const std::filesystem::path path = content / file;
        if (!verify) {
            if (Tools::WriteIfChanged(path, bytes)) fmt::print("Written: {}\n", file.generic_string());
        } else if (!std::filesystem::is_regular_file(path) || Jastrel::Shared::ReadFile(path) != bytes) {
            fmt::print(stderr, "{} is not what calendar.json makes: run carpool-calendar\n", file.generic_string());
            ++stale;
        }
    }
    return stale == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "carpool-calendar: {}\n", error.what());
    return 1;
}
