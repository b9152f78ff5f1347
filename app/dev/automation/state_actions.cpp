/*
 * Answers the text commands that ask about the game's state: arrows, settings, level, environment,
 * console and last error. StateActions pairs each command name with a function that takes the call
 * and returns the whole reply as text. Some failures come back as plain sentences, others leave as
 * a CommandError for the caller to handle. A single arrow is looked up in the game's own model,
 * while the lists of arrows start from scene nodes sorted into rows.
 */
#include "app/common/model/build_config.h"
#include "app/common/model/game_config.h"
#include "app/dev/automation/actions.h"
#include "app/dev/running_level.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_position_provider.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/rules/i_played_level.h"
#include "shared/storage/json.h"

namespace Vantor {
namespace {

using Call = const ActionCall&;
using ArrowGrid = std::vector<std::vector<Node>>;

constexpr std::string_view kArrowsPath = "/Background/";
constexpr char kNoArrows[] = "No arrows active found";

// Throws the same text as GetArrowsTransformsGrid does for an empty scene, so the reply does not
// tell a missing level from a level without arrows.
std::shared_ptr<IGame> LevelWithArrows(Call call) {
    std::shared_ptr<IGame> game = RunningLevel(call.terminal.Services());
    if (!game) throw CommandError(kNoArrows);
    return game;
}

// Writes `cell` as it is given, so a caller may pass a numbering of its own. Only the screen
// position is worked out, from `world`.
std::string ArrowEntry(Call call, Point cell, Vec2 world) {
    const Vec2 onScreen = call.process.GetScene().GetCamera().WorldToViewport(world);
    return ReplyObject({{"x", fmt::to_string(cell.x)},
                        {"y", fmt::to_string(cell.y)},
                        {"onScreenX", fmt::to_string(onScreen.x)},
                        {"onScreenY", fmt::to_string(onScreen.y)}});
}

// Rows from the top, each from the left; never empty.
ArrowGrid GetArrowsTransformsGrid(Call call) {
    std::vector<Node> arrows = GetAllElementsFromLocation(call.process.GetScene(), kArrowsPath);
    if (arrows.empty()) throw CommandError(kNoArrows);
    // The negated y puts the greatest y first, and x decides between equals: (0, 2), (1, 2), (0,
    // 1) is already in order.
    const auto place = [](Node node) { return std::pair(-node.Position().y, node.Position().x); };
    std::sort(arrows.begin(), arrows.end(), [&](Node a, Node b) { return place(a) < place(b); });
    // The tolerance grows with the values: near y = 100 two arrows may differ by about 0.0001 and
    // still share a row. `<=` is needed for two zeros, where both sides are 0.
    const auto level = [](float a, float b) { return std::abs(a - b) <= 1e-6F * std::max(std::abs(a), std::abs(b)); };
    ArrowGrid grid;
    for (const Node arrow : arrows) {
        // Compares with the arrow just before, which the sort has made the nearest in height, so
        // one step in y is enough to open a new row.
        if (grid.empty() || !level(grid.back().back().Position().y, arrow.Position().y)) grid.emplace_back();
        grid.back().push_back(arrow);
    }
    return grid;
}

std::string GetArrow(Call call) {
    // Comes before the parameters are read, so without a level the CommandError wins over a
    // complaint about them.
    const std::shared_ptr<IGame> game = LevelWithArrows(call);
    const auto x = ParseInt(call.GetParameter(1));
    const auto y = ParseInt(call.GetParameter(2));
    if (!x || !y) return "Parameters are not integer numbers";
    const Point cell{*x, *y};
    if (!game->Controller().ArrowModule().IsArrow(cell)) return "There is no arrow on specified location";
    return ReplyList({ArrowEntry(call, cell, game->View().PositionProvider().GetPosition(cell))});
}

std::string GetArrows(Call call) {
    const IPositionProvider& positions = LevelWithArrows(call)->View().PositionProvider();
    std::vector<std::string> rows;
    for (const std::vector<Node>& row : GetArrowsTransformsGrid(call)) {
        std::vector<std::string> entries;
        for (const Node arrow : row) {
            const Vec2 world(arrow.Position());
            // The reverse of GetArrow: the cell is derived from the node's position, not the
            // position from the cell.
            entries.push_back(ArrowEntry(call, positions.GetGridPosition(world), world));
        }
        rows.push_back(ReplyList(entries));
    }
    return ReplyList(rows);
}

// Its x and y are not cells, but the numbering that harnesses know.
std::string GetArrowGroups(Call call) {
    const ArrowGrid grid = GetArrowsTransformsGrid(call);
    const int last = static_cast<int>(grid.size()) - 1;
    std::vector<std::string> top, right, bottom, left;
    const auto add = [&](std::vector<std::string>& group, Node arrow, int x, int y) {
        group.push_back(ArrowEntry(call, {x, y}, Vec2(arrow.Position())));
    };
    // Top and bottom count x from 1. A grid of a single row has `last` = 0, so its arrows appear
    // in both groups with y = 0, and the sides stay empty.
    for (int i = 0; i < std::ssize(grid.front()); ++i) add(top, grid.front()[i], i + 1, 0);
    for (int i = 0; i < std::ssize(grid.back()); ++i) add(bottom, grid.back()[i], i + 1, last);
    // The rows between give only their two ends. With four rows, `last` is 3 and y runs over 1 and
    // 2: the left group gets y 1 and 2, the right one 2 and 3. A row of one arrow counts as left
    // only.
    for (int y = 1; y < last; ++y) {
        const int count = static_cast<int>(grid[y].size());
        if (count > 1) add(right, grid[y].back(), count - 1, y + 1);
        add(left, grid[y].front(), 0, y);
    }
    return ReplyList({ReplyList(top), ReplyList(right), ReplyList(bottom), ReplyList(left)});
}

// Gives the member's JSON text, which the next step can parse again. The first name that matches
// wins; a value that is no object gives nothing, just as an absent name does.
std::optional<std::string> FieldOf(const JsonReader& value, std::string_view name) {
    if (!value.IsObject()) return std::nullopt;
    for (const auto& [key, member] : value.Members()) {
        if (EqualsIgnoringCase(key, name)) return member.Text();
    }
    return std::nullopt;
}

// A name applied to a list collects that field of its elements.
std::string StepInto(const JsonReader& value, const std::string& piece) {
    // A piece that reads as an integer is an index and nothing else, so an object's member named
    // "5" cannot be reached this way.
    if (const auto index = ParseInt(piece)) {
        if (!value.IsArray()) throw CommandError("Field is not an collection.");
        // std::cmp_greater_equal compares the signed index with the unsigned size by value,
        // without converting either.
        if (*index < 0 || std::cmp_greater_equal(*index, value.Size())) {
            throw CommandError("Index: " + piece + " is not in range of collection.");
        }
        return value[static_cast<std::size_t>(*index)].Text();
    }
    if (!value.IsArray()) {
        if (const auto field = FieldOf(value, piece)) return *field;
        throw CommandError("Can't find field: " + piece);
    }
    std::vector<std::string> fields;
    for (const JsonReader& item : value.Items()) {
        // Elements without the field are skipped, so positions may shift: "id" on
        // [{"id":1},{},{"id":3}] collects 1 and 3, and a following index 1 gives 3.
        if (const auto field = FieldOf(item, piece)) fields.push_back(*field);
    }
    if (fields.empty()) throw CommandError("Can't find fields: " + piece);
    return ReplyList(fields);
}

std::string GetSettings(Call call) {
    const ICarServices* services = call.terminal.Services();
    if (services == nullptr || !services->SettingsService().ContentSet()) {
        return "There was an error fetching services. Perhaps they weren't initialized yet.";
    }
    // Nulls are written so that a field without a value is found as null and not reported as
    // missing.
    std::string content = JSON::Stringify(services->SettingsService().Content(), {.writeNulls = true});
    if (call.parameters.size() < 2) return content;
    std::optional<std::string> value = FieldOf(JsonDocument::Parse(content).Root(), call.parameters[1]);
    if (!value) return "Can't find field " + call.parameters[1];
    // Each step parses the text that the last one gave. With the parameters "boards", "0" and
    // "id", the lookup above gives the list, then come its first element and that element's id. A
    // failure in here throws, while a wrong first name returns a sentence.
    for (std::size_t i = 2; i < call.parameters.size(); ++i) {
        value = StepInto(JsonDocument::Parse(*value).Root(), call.parameters[i]);
    }
    return *value;
}

std::string GetLevelIdAndSeed(Call call) {
    const std::shared_ptr<IGame> game = RunningLevel(call.terminal.Services());
    // Outside a level the reply is empty, not an error.
    if (!game) return {};
    return ReplyList(
        {ReplyObject({{"level_id", fmt::to_string(game->Board().id)}, {"seed", game->Settings().seeds.board}})});
}

std::string GetEnvironment(Call call) {
    return "Env: " + call.process.BuildConfig().env + " - " + call.process.GameConfig().clusterEnv;
}

std::string ConsoleCommand(Call call) {
    const std::string line = call.GetParameter(1);
    if (line.empty()) return "Terminal command was empty or Terminal is not enabled";
    // Line breaks become ";" to keep the output on one line: "a" and "b" on two lines are shown as
    // {a;b}. Without output the braces are left out too.
    const std::string output = ReplaceAll(call.terminal.Run(line).Text(), "\n", ";");
    return "Terminal command \"" + line + "\" executed" + (output.empty() ? "" : " {" + output + "}");
}

std::string GetLastError(Call call) {
    const LogService::Entry entry = call.errors.PopLastLog();
    JsonWriter json;
    json.BeginObject().Key("Condition").String(entry.condition).Key("StackTrace").String("");
    // The type goes out as the number of its enum value, so reordering that enum would change the
    // replies.
    return json.Key("Type").Integer(static_cast<int>(entry.type)).EndObject().Text();
}

}  // namespace

// The names are what a harness sends, so renaming one breaks its callers.
std::vector<TelnetAction> StateActions() {
    return {
        {"getArrow", GetArrow},
        {"getArrows", GetArrows},
        {"getArrowGroups", GetArrowGroups},
        {"getSettings", GetSettings},
        {"getLevelIdAndSeed", GetLevelIdAndSeed},
        {"getEnvironment", GetEnvironment},
        {"consoleCommand", ConsoleCommand},
        {"getLastError", GetLastError},
    };
}

}  // namespace Vantor
