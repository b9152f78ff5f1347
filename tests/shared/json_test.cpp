/*
 * Checks the JSON mapping and the content hash, both driven by the static Members function of a
 * type. Members hands each field to a visitor under its key, with options that change how it is
 * read, written or hashed. Sample gathers one field of each kind and is shared by most of the
 * tests, so a change to its fields or initial values alters many expected texts at once.
 */
#include "shared/storage/json.h"

#include <gmock/gmock.h>

#include "shared/point.h"
#include "shared/storage/hash.h"

namespace Jastrel::Shared {
namespace {

// Two names share the value 1. Both are understood in reading, but the first one listed, Joker, is
// written.
enum class Tool { None = 0, Joker = 1, Rewind = 1, Clown = 2 };
CARPOOL_ENUM_NAMES(Tool, None, Joker, Rewind, Clown);

struct Base {
    int id = 0;
    static void Members(auto& member) { member("Id", &Base::id); }
};

struct Sample : Base {
    std::optional<std::string> name;
    // The initial values here and in scores are deliberately not empty, so that a test can tell a
    // field left alone from one that was cleared or filled.
    std::optional<int> limit = 3;
    std::vector<int> scores{9};
    std::vector<std::shared_ptr<Point>> cells;
    OrderedMap<Tool, int> stock;
    Tool tool = Tool::None;
    float ratio = 0;
    std::int64_t seen = 0;
    int reads = 0;

    int Level() const { return static_cast<int>(scores.size()); }
    void AfterRead() { ++reads; }

    static void Members(auto& member) {
        Base::Members(member);
        member("name", &Sample::name);
        // Keys match without regard to case, so "Name" would otherwise land in name. The exact
        // entry catches it and drops the value.
        member("Name", NotInText());
        member("limit", &Sample::limit);
        member("scores", &Sample::scores);
        member("cells", &Sample::cells);
        member("stock", &Sample::stock);
        member("tool", &Sample::tool, kByName);
        member("ratio", &Sample::ratio);
        member("seen", &Sample::seen, kHashIgnore);
        member("Level", Computed(&Sample::Level));
        // Understood in reading but never written. Taking the greater id makes the result
        // independent of the order of "Id" and "oldId".
        member("oldId", ReadInto<int>([](Sample& sample, int id) { sample.id = std::max(sample.id, id); }));
    }
};

TEST(Json, WritesEachStyle) {
    Sample sample;
    sample.ratio = 0.1F;
    sample.stock[Tool::Rewind] = 0;
    sample.cells.push_back(std::make_shared<Point>(Point{3, 0}));
    EXPECT_EQ(JSON::Stringify(sample),
              R"({"Id":0,"limit":3,"scores":[9],"cells":[{"x":3,"y":0}],"stock":{"Joker":0},"tool":"None",)"
              R"("ratio":0.1,"seen":0,"Level":1})");
    // Default means the zero value of the type, not the member's initial value: limit stays
    // although it is still 3, while Id, seen and tool go. Entries of a map stay even when they are
    // 0.
    EXPECT_EQ(JSON::Stringify(sample, {.omitDefaultValues = true}),
              R"({"limit":3,"scores":[9],"cells":[{"x":3}],"stock":{"Joker":0},"ratio":0.1,"Level":1})");
    EXPECT_THAT(JSON::Stringify(sample, {.writeNulls = true}), testing::HasSubstr(R"("name":null)"));
    // A double keeps its ".0" so that it does not read as an integer, and an empty list stays on
    // one line.
    EXPECT_EQ(JSON::Stringify(std::vector<std::vector<double>>{{2}, {}}, {.indent = true}),
              "[\n  [\n    2.0\n  ],\n  []\n]");
    EXPECT_EQ(JSON::Stringify("\"é\n\xff", {.asciiOnly = true}), R"("\"\u00e9\n\ufffd")");
}

TEST(Json, ReadsKeysLeniently) {
    // Among the lenient cases are a number in quotes, an enum given by number both as key and as
    // value, and an integer written as a float, which passes because 5000000000.0 is whole.
    const auto sample = JSON::Parse<Sample>(R"({"ID": "4", "oldId": 7, "Name": "skipped", "Level": 50, "other": [{}],
        "stock": {"Rewind": 1, "2": 5}, "tool": 2, "ratio": 1.5, "seen": 5000000000.0})");
    // "ID" gives 4, then "oldId" raises it to max(4, 7) = 7.
    EXPECT_EQ(sample.id, 7);
    EXPECT_EQ(sample.name, std::nullopt);
    EXPECT_EQ(sample.stock, (OrderedMap<Tool, int>{{Tool::Joker, 1}, {Tool::Clown, 5}}));
    EXPECT_EQ(sample.tool, Tool::Clown);
    EXPECT_EQ(sample.ratio, 1.5F);
    EXPECT_EQ(sample.seen, 5'000'000'000);
    // AfterRead runs once for the object, not once per field.
    EXPECT_EQ(sample.reads, 1);
}

TEST(Json, FillsInPlaceUnlessToldToReplace) {
    const char* text = R"({"scores": [1], "limit": null})";
    const auto filled = JSON::Parse<Sample>(text);
    // By default a list is appended to what the field already holds, and null leaves the field
    // alone. The two options below turn each of these around.
    EXPECT_EQ(filled.scores, (std::vector{9, 1}));
    EXPECT_EQ(filled.limit, 3);
    const auto replaced = JSON::Parse<Sample>(text, {.replace = true, .nullClears = true});
    EXPECT_EQ(replaced.scores, (std::vector{1}));
    EXPECT_EQ(replaced.limit, std::nullopt);
    EXPECT_FALSE(JSON::Parse<std::optional<Sample>>("null"));
}

struct Window {
    int start = 0;
    static void Members(auto& member) { member("start", &Window::start, kRequired); }
};

TEST(Json, BadTextGivesAnErrorThatNamesThePlace) {
    // The last argument of Parse becomes the prefix of the message, followed by the path to the
    // value. The deep nesting must be refused by the depth limit, as recursion over 100,000 levels
    // could exhaust the stack. In the last case "x" occurs in two different objects, which is
    // allowed; only "Rewind" repeats within one.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {"", "save: parse error at line 1, column 1"},
        {"{\n\"scores\": [1,", "save: parse error at line 2"},
        {R"({"ratio": 1e999})", "save: number overflow"},
        {std::string(100'000, '['), "save: nested deeper than 128 levels at byte 128"},
        {"null", "save: expected an object, found null"},
        {R"({"cells": [{}, {"y": []}]})", "save: cells[1].y: expected an integer, found a list"},
        {R"({"cells": [null]})", "save: cells[0]: expected an object, found null"},
        {R"({"Id": 1.5})", "save: Id: expected an integer, found 1.5"},
        {R"({"Id": 3000000000})", "save: Id: 3000000000 is out of range"},
        {R"({"tool": "Saw"})", "save: tool: unknown name \"Saw\""},
        {R"({"stock": {"Saw": 1}})", "save: stock.Saw: unknown key"},
        {R"({"cells": [{"x": 1}, {"x": 2}], "stock": {"Rewind": 1, "Clown": 2, "Rewind": 3}})",
         "save: the key \"Rewind\" stands twice in one object"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { JSON::Parse<Sample>(c.text, {}, "save"); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith(c.message)));
    }
    // A required key still matches in any case, so START satisfies the first element, but null
    // counts as missing in the second.
    EXPECT_THAT([] { JSON::Parse<std::vector<Window>>(R"([{"START": 1}, {"start": null}])"); },
                testing::ThrowsMessage<JsonError>(testing::StrEq("[1]: \"start\" is missing")));
}

TEST(Hash, FollowsStoredContentsAtAnyDepth) {
    const auto hashOf = [](const char* text) { return Hash::GetHashCode(JSON::Parse<Sample>(text)); };
    const std::set<std::int32_t> distinct{
        hashOf("{}"),
        hashOf(R"({"Id": 1})"),
        hashOf(R"({"name": ""})"),
        hashOf(R"({"scores": [1, 2]})"),
        hashOf(R"({"scores": [2, 1]})"),
        hashOf(R"({"cells": [{"x": 1}]})"),
        hashOf(R"({"cells": [{"x": 2}]})"),
        hashOf(R"({"stock": {"Joker": 2}})"),
        hashOf(R"({"stock": {"Clown": 1}})"),
    };
    // Nine inputs, nine hashes: an empty name differs from no name, and the order of a list
    // counts.
    EXPECT_EQ(distinct.size(), 9U);
    // The seen field is marked kHashIgnore. Each parse also allocates its own Point, so equal
    // hashes show that the pointer's target is hashed and not its address.
    EXPECT_EQ(hashOf(R"({"cells": [{}], "seen": 1})"), hashOf(R"({"cells": [{}], "seen": 2})"));
    EXPECT_EQ(Hash::GetHashCode(std::vector<int>{}), 1825156195);
}

}  // namespace
}  // namespace Jastrel::Shared
