/*
 * Builds one JSON object from the table files, each checked against the member type of `Settings`
 * that bears its name, and closes it with an array of the level headers.
 */
#include "tools/bake/content/tables.h"

#include "app/content/model/settings.h"
#include "tools/bake/content/strict_reader.h"
#include "tools/common/file_tree.h"

namespace Bake {
namespace {

constexpr std::string_view kBoardsKey = "Boards";

void CheckTable(std::string_view key, const JsonReader& table) {
    if (key == kBoardsKey) table.Fail("this table is made from the levels");
    bool known = false;
    Vantor::ForEachFeature([&]<class Member>(std::string_view name, Member Vantor::Settings::*, MemberFlags) {
        if (name != key) return;
        known = true;
        // Read only for its errors: the value is dropped and `JoinTables` copies the table's own
        // text.
        ReadStrictly<Member>(table);
    });
    if (!known) table.Fail("the settings have no table of this name");
}

}  // namespace

std::string JoinTables(const std::filesystem::path& folder, const Levels& levels) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& file : Tools::FilesBelow(folder, ".json")) {
        // The subfolder stays in the key: "a/b.json" gives "a/b", which must equal a feature's
        // name exactly, case included.
        const std::string key = (file.parent_path() / file.stem()).string();
        const JsonDocument table = ReadJsonFile(folder / file);
        CheckTable(key, table.Root());
        writer.Key(key).Raw(table.Root().Text());
    }
    // `CheckTable` refuses a file of this name, so the key cannot stand twice.
    writer.Key(kBoardsKey).BeginArray();
    for (const auto& [id, level] : levels) writer.Raw(level.header);
    return writer.EndArray().EndObject().Text();
}

}  // namespace Bake
