/*
 * Checks two lookups for pushes: the outcome names for starting and winning a kind of game, and
 * the link named by a notification's data. Both run over a table of inputs and expected answers,
 * with no services set up.
 */
#include <gmock/gmock.h>

#include "app/social/push_service.h"

namespace Vantor {
namespace {

TEST(PushOutcomes, EachKindOfGameHasItsStartAndWinAndTheGrandPrixNone) {
    const struct {
        GameType type;
        // No value and an empty name are different answers: GoldenGrandPrix gives no value, while
        // EndlessLevels, Editor and None give an empty name.
        std::optional<std::string_view> start;
        std::optional<std::string_view> win;
    } cases[] = {
        {GameType::RegularGame, "LevelStart", "LevelWin"},
        {GameType::RewardRush, "EventRR_LevelStart", "EventRR_LevelWin"},
        {GameType::TropicalAdventure, "EventTA_LevelStart", "EventTA_LevelWin"},
        {GameType::RewardRushExtended, "EventERR_LevelStart", "EventERR_LevelWin"},
        {GameType::EndlessLevels, "", ""},
        {GameType::Editor, "", ""},
        {GameType::None, "", ""},
        {GameType::GoldenGrandPrix, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        EXPECT_EQ(Outcomes::LevelStart(c.type), c.start);
        EXPECT_EQ(Outcomes::LevelWin(c.type), c.win);
    }
}

TEST(PushDeepLinks, TheFirstKeyOfTheDataNamesTheLinkExactly) {
    const struct {
        std::vector<std::pair<std::string, std::string>> data;
        std::optional<DeepLink> link;
    } cases[] = {
        {{{"window_daily_spin", ""}, {"window_promo", ""}}, DeepLink::window_daily_spin},
        {{{"sale", "window_promo"}, {"window_promo", ""}}, std::nullopt},  // the value is never read
        {{{"Window_Daily_Spin", ""}}, std::nullopt},
        {{}, std::nullopt},
        // The entrance has no action for it, and goes on with its own.
        {{{"url_open", "https://example.org"}}, DeepLink::url_open},
    };
    for (const auto& c : cases) {
        PushNotification notification{.text = "Come back", .data = {}};
        // The pairs go in one by one in the row's order. In the second row the first key, sale, is
        // no link, so the window_promo after it does not count.
        for (const auto& [key, value] : c.data) notification.data[key] = value;
        EXPECT_EQ(DeepLinkOf(notification), c.link) << (c.data.empty() ? "no data" : c.data.front().first);
    }
}

}  // namespace
}  // namespace Vantor
