/*
 * Pins the order and tie rules of the shared containers and the shape of the report that FindDiff
 * gives. The tests share no state; each builds small data of its own. What they expect are choices
 * a caller can observe, such as which slot is reused, which duplicate wins and whether a callback
 * sees the list before or after the change.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "shared/ided_collection.h"
#include "shared/list.h"
#include "shared/observable_list.h"
#include "shared/serializable_dictionary.h"
#include "shared/storage/json_diff.h"

namespace Jastrel::Shared {
namespace {

using testing::ElementsAre;

TEST(IdedCollection, ANewEntryTakesTheSlotFreedLast) {
    IdedCollection<char> letters([](const Ided<char>& a, const Ided<char>& b) { return a.id - b.id; });
    for (const int id : {5, 3, 9}) letters.Add(id, 'a');
    letters.Set(3, 'b');
    EXPECT_THAT(letters.Values(), ElementsAre('a', 'b', 'a'));
    // Freed slots are reused last in, first out: id 1 takes slot 2, which 9 left, and id 7 takes
    // slot 0. Keys() follows the slots, while First() follows the comparator and so finds id 1.
    letters.Remove(5);
    letters.Remove(9);
    letters.Add(1, 'c');
    letters.Add(7, 'd');
    EXPECT_THAT(letters.Keys(), ElementsAre(7, 3, 1));
    EXPECT_EQ(letters.First().value, 'c');
    EXPECT_THROW(letters[5], std::out_of_range);
}

TEST(List, TiesGoToTheFirstElement) {
    EXPECT_EQ(List::ClosestIndex(std::vector{2, 4}, 3), 0);
    // The least value above 5 is 6, which stands first at index 2; the 7 before it is greater too,
    // but not the next one.
    EXPECT_EQ(List::NextGreaterIndex({5, 7, 6, 6}, 5), 2);
    EXPECT_EQ(List::NextGreaterIndex({5}, 5), -1);
    std::vector repeated{3, 1, 3, 2, 1};
    EXPECT_THAT(List::GroupBy(repeated, [](int n) { return n % 2; }).At(1), ElementsAre(3, 1, 3, 1));
    List::RemoveDuplicates(repeated);
    EXPECT_THAT(repeated, ElementsAre(3, 1, 2));
}

TEST(ObservableList, TellsItsCallbacksBeforeItChanges) {
    ObservableList<int> list({1, 2, 3});
    std::vector<std::string> told;
    list.onAdd = list.onRemove = [&](const auto& items) {
        told.push_back(fmt::format("{}|{}", fmt::join(items, ""), fmt::join(list.Values(), "")));
    };
    list.Insert(1, 5);
    // A Remove that finds nothing still calls onRemove, hence the entry "9|1523".
    EXPECT_FALSE(list.Remove(9));
    list.RemoveAll([](int n) { return n > 2; });
    list.Clear();
    EXPECT_THAT(told, ElementsAre("5|123", "9|1523", "53|1523", "12|12"));
}

TEST(SerializableDictionary, KeepsTheFirstValueOfARepeatedKey) {
    using Dictionary = SerializableDictionary<std::string, int>;
    EXPECT_THAT(JSON::Parse<Dictionary>(R"({"k": ["a", "b", "a"], "v": [1, 2, 3]})"),
                ElementsAre(testing::Pair("a", 1), testing::Pair("b", 2)));
    EXPECT_THROW(JSON::Parse<Dictionary>(R"({"k": ["a", "b"], "v": [1]})"), JsonError);
}

TEST(FindDiff, FollowsTheTreesToWhereTheyDiffer) {
    // Lists of equal length are compared index by index. Otherwise the values that the other side
    // lacks are listed once each, so two 3s give a single 3.
    const struct {
        const char* left;
        const char* right;
        const char* diff;
    } cases[] = {
        {R"({"a": 1, "b": 2})", R"({"b": 2, "a": 1})", "{}"},
        {"[1, 2]", "[1, 5]", R"({"1":{"<-":2,"->":5}})"},
        {"[1, 3, 3]", "[1, 2]", R"({"<-":[3],"->":[2],"size + vs -":"3 2"})"},
        {R"({"c": {}, "a": 1})", R"({"b": 2, "c": 3})", R"({"a":{"<-":1},"b":{"->":2},"c":{"<-":{},"->":3}})"},
    };
    for (const auto& c : cases) EXPECT_EQ(FindDiff(Json::parse(c.left), Json::parse(c.right)).dump(), c.diff);
}

}  // namespace
}  // namespace Jastrel::Shared
