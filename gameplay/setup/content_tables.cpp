/*
 * Reads the rule tables from JSON files and finds the folder that holds them. A table without rows
 * is refused on loading, so later code can count on at least one row in each.
 */
#include "gameplay/setup/content_tables.h"

#include "shared/storage/files.h"
#include "shared/storage/json.h"

namespace Jastrel::Gameplay {
namespace {

template <class Row>
std::vector<Row> ReadTable(const std::filesystem::path& contentFolder, const char* name) {
    const std::filesystem::path file = contentFolder / "tables" / name;
    auto rows = JSON::Parse<std::vector<Row>>(ReadFile(file), {}, file.string());
    // The constructor takes front() of the Gatekeeper table, which needs a row to exist.
    if (rows.empty()) throw std::runtime_error(file.string() + " has no rows");
    return rows;
}

}  // namespace

const Target* RuleTables::FindTarget(int id) const {
    const auto row = std::find_if(targets_.begin(), targets_.end(), [id](const Target& row) { return row.id == id; });
    // The pointer leads into the table's own vector, so it lasts only as long as the table object.
    return row == targets_.end() ? nullptr : &*row;
}

ContentTables::ContentTables(const std::filesystem::path& contentFolder)
    : RuleTables(ReadTable<Target>(contentFolder, "Targets.json"), ReadTable<Blocker>(contentFolder, "Blocker.json"),
                 ReadTable<Score>(contentFolder, "Points.json")),
      gatekeeper_(ReadTable<Switches>(contentFolder, "Gatekeeper.json").front()) {}

std::filesystem::path FindContentFolder() {
    for (std::filesystem::path folder : {ProgramFolder(), std::filesystem::current_path()}) {
        // Stops at the root, whose parent is the root itself; without this test the walk would
        // never end.
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            // Looks for the inner "tables" as well, so an unrelated folder named "content" is
            // passed over.
            if (std::filesystem::is_directory(folder / "content" / "tables")) return folder / "content";
        }
    }
    throw std::runtime_error("There is no content folder above the program or the working folder");
}

}  // namespace Jastrel::Gameplay
