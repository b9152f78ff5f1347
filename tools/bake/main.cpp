/*
 * Runs one of three tasks chosen on the command line: the bake steps into an output folder, a
 * labelled sheet of one atlas, or a printed database schema. Parsing fills the folders and sheet
 * options, which the chosen task then reads. An exception from a task reaches the handler of main,
 * which prints it and returns 1.
 */
#include <stdexcept>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include "app/content/model/database_schema_generator.h"
#include "tools/bake/art/art_step.h"
#include "tools/bake/art/contact_sheet.h"
#include "tools/bake/content/content_step.h"
#include "tools/bake/copy_step.h"
#include "tools/bake/glyph_step.h"

namespace {

struct Step {
    int (*run)(const Bake::Folders&);  ///< Returns how many things it made anew.
    const char* made;
};

constexpr Step kSteps[] = {
    {Bake::CopyRuntimeFiles, "Files copied"},
    {Bake::BakeContent, "Content files written"},
    {Bake::BakeArt, "Atlases drawn"},
    {Bake::BakeGlyphs, "Glyph atlases drawn"},
};

/// Every step of an SVG filter takes a surface as large as the whole picture. Handing those back to the system each
/// time costs several times more than the drawing does.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    // Blocks under 32 MB now come from the heap, not from a mapping of their own that every free
    // would undo. On 64-bit systems glibc takes no higher threshold.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
    // The heap shrinks only once more than 256 MB lie free at its top, and below it grows by 64 MB
    // beyond the need, so both happen seldom.
    mallopt(M_TRIM_THRESHOLD, 256 * kMegabyte);
    mallopt(M_TOP_PAD, 64 * kMegabyte);
}

void RunSteps(const Bake::Folders& folders) {
    // The steps run in the order of the table. One that throws ends the run: later steps do not
    // start, and files already written stay.
    for (const Step& step : kSteps) {
        if (const int count = step.run(folders); count > 0) fmt::print("{}: {}\n", step.made, count);
    }
}

void WriteSheet(const std::filesystem::path& content, const std::string& atlasName, const std::filesystem::path& file,
                const Bake::SheetOptions& options) {
    for (const Bake::Atlas& atlas : Bake::ReadCatalogue(content / "art")) {
        if (atlas.name == atlasName) return Bake::DrawContactSheet(atlas, options).SavePng(file);
    }
    // Reached only when no atlas matched, as a match returns from inside the loop.
    throw std::runtime_error(fmt::format("No atlas is called \"{}\"", atlasName));
}

}  // namespace

/// Read by the leak sanitizer. Fontconfig, which finds the fonts of lettered drawings, never frees its configuration.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier): the runtime's name
    return "leak:libfontconfig";
}

int main(int argc, char** argv) try {
    Bake::Folders folders{.content = "content"};
    std::pair<std::string, std::string> sheet;
    Bake::SheetOptions sheetOptions;

    CLI::App app("Turns Carpool's editable content into the data that the game reads.");
    app.add_option("--content", folders.content, "The content folder")->check(CLI::ExistingDirectory);
    // Exactly one option of this group must be given; none or two are refused while parsing.
    auto* task = app.add_option_group("What to make")->require_option(1);
    task->add_option("--out", folders.out, "The data folder to bring up to date");
    auto* wantsSheet = task->add_option("--sheet", sheet, "A labelled contact sheet")->type_name("ATLAS FILE.png");
    auto* wantsSchema = task->add_flag("--schema")->description("Print the schema of the designers' spreadsheet");
    app.add_option("--cell", sheetOptions.cell, "The sheet's pixels to a board cell")
        ->check(CLI::PositiveNumber)
        ->needs(wantsSheet);
    app.add_flag("--grey", sheetOptions.grey, "Draw the sheet without colour")->needs(wantsSheet);
    app.add_option("--match", sheetOptions.match, "Only sprites with this text in their name or drawing")
        ->needs(wantsSheet);
    // Returns from main itself after --help or a wrong option, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    KeepFreedMemory();
    if (*wantsSheet) {
        WriteSheet(folders.content, sheet.first, sheet.second, sheetOptions);
    } else if (*wantsSchema) {
        fmt::print("{}\n", Vantor::DatabaseSchemaGenerator::GenerateDatabaseSchema());
    } else {
        RunSteps(folders);
    }
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "carpool-bake: {}\n", error.what());
    return 1;
}
