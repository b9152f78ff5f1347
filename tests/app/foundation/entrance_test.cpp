/*
 * Checks how entrance actions, such as pop-ups, are tried one after another, and how text from
 * outside sets their order. The fixture builds the entrance service on an order service. Its
 * actions each add one letter to a shared string, so a test reads the exact sequence of calls from
 * that string. Each action's return value says whether it showed something, which ends the round.
 * The last test stands apart and covers the parsing of web parameters.
 */
#include <gmock/gmock.h>

#include "app/common/model/web_parameters.h"
#include "app/foundation/entrance_register_action_service.h"

namespace Vantor {
namespace {

using enum EntranceOrder;

struct EntranceTest : testing::Test {
    // The returned callback writes to the fixture through `this`, so it may run only while the
    // test lives.
    auto Action(char name, bool shows) {
        return [this, name, shows] {
            calls += name;
            return shows;
        };
    }

    Lifetime lifetime;
    // Declared ahead of `entrance`, which is constructed from it and destroyed before it.
    PopupOrderService order;
    EntranceRegisterActionService entrance{order};
    std::string calls;
};

TEST_F(EntranceTest, TriesTheLinkThenStartUpOnceThenTheMapInTheConfiguredOrder) {
    order.UpdateOrderList(" PromoPopup,dailyspin, 12,PromoPopup,Nothing");
    entrance.Register(lifetime, Action('n', false), NewLevelsInfo, {EntranceListType::Startup});
    entrance.Register(lifetime, Action('p', false), PromoPopup, {});
    entrance.Register(lifetime, Action('s', true), DailySpin, {EntranceListType::Map});
    entrance.Register(lifetime, Action('x', true), MultiplyCoins, {EntranceListType::Map});
    entrance.RegisterDeepLink(lifetime, Action('L', false), DeepLink::window_promo);
    entrance.SetCurrentDeepLink(DeepLink::window_promo);

    EXPECT_TRUE(entrance.TryCallAction());
    EXPECT_TRUE(entrance.TryCallAction());
    // The first call tries the link (L), then start-up in the configured order (p, n), then the
    // map (p, s). The empty list in p's registration puts it in both rounds. s returns true, so x
    // is not reached, though MultiplyCoins comes before DailySpin by default. The second call
    // repeats only the map round.
    EXPECT_EQ(calls,
              "Lpnps"
              "ps");
    // A slot takes one action at a time: DailySpin still holds 's', so a second registration
    // throws.
    EXPECT_THROW(entrance.Register(lifetime, Action('d', true), DailySpin, {}), std::logic_error);
}

TEST_F(EntranceTest, AStartUpActionMayLeaveAndKeepTheListForTheNext) {
    const auto stepAside = [&] {
        entrance.Unregister(CommunicationPopup, {});
        // An action that returns true normally ends the start-up list, which is why x never runs
        // after m. This call keeps the list for one more round, and unregistering first stops c
        // from being picked again.
        entrance.DontClearListOfActions();
        return Action('c', true)();
    };
    entrance.Register(lifetime, stepAside, CommunicationPopup, {EntranceListType::Startup});
    entrance.Register(lifetime, Action('m', true), MultiplyCoins, {EntranceListType::Startup});
    entrance.Register(lifetime, Action('x', true), NewLevelsInfo, {EntranceListType::Startup});
    while (entrance.TryCallAction()) {
    }
    EXPECT_EQ(calls, "cm");
}

// An operator's `popupsOrder` may give the slots by number, so each slot keeps the number it shipped with: a new slot
// goes last, and one put in among the others would shift every later number onto another popup.
TEST_F(EntranceTest, AnOrderByNumberKeepsItsMeaning) {
    const struct {
        int number;
        EntranceOrder slot;
    } shipped[] = {
        {0, MassCompensationPopup},
        {1, CommunicationPopup},
        {2, RemoveAdPromoPopup},
        {3, MultiplyCoins},
        {4, NewLevelsInfo},
        {5, StarRaceResultPresenter},
        {6, ProgressEventPopup},
        {7, WinStreakEventPopup},
        {8, RewardRushIntroductor},
        {9, RewardRushExtendedIntroductor},
        {10, TropicalAdventureIntroductor},
        {11, StarRaceIntroductor},
        {12, DailySpin},
        {13, PromoPopup},
        {14, ForceUpdateRewardPopup},
        {15, SavesAtRiskPopup},
    };
    // An assertion, not an expectation: the table has to cover the whole enum before its numbers
    // mean anything.
    ASSERT_EQ(std::size(shipped), EnumValues<EntranceOrder>().size())
        << "each slot of EntranceOrder, a new one too, is held to its number in this list";
    for (const auto& [number, slot] : shipped) {
        order.UpdateOrderList(std::to_string(number));
        EXPECT_EQ(order.OrderList().front(), slot)
            << "popupsOrder \"" << number << "\" now means " << EnumName(order.OrderList().front());
    }
    // A number past the last slot names nothing, and the order is as if it were not there.
    order.UpdateOrderList(" 7, 99,-1,0");
    EXPECT_THAT(std::vector(order.OrderList().begin(), order.OrderList().begin() + 2),
                testing::ElementsAre(WinStreakEventPopup, MassCompensationPopup));
    // Slots that the text leaves out still follow the named ones, so the order is a full list
    // without duplicates.
    EXPECT_EQ(order.OrderList().size(), EnumValues<EntranceOrder>().size());
}

TEST(WebParameters, KeepTheFirstValueAndForgiveBadNumbers) {
    const WebParameters parameters("?editor=TRUE&boardId=12=x&boardId=13&testId=abc&flag&na%6De=a+b");
    EXPECT_FALSE(parameters.IsEditor());
    EXPECT_EQ(parameters.BoardId(), 12);
    // Text that is no number gives -1, and `boardId=12=x` still gives 12.
    EXPECT_EQ(parameters.TestId(), -1);
    EXPECT_EQ(parameters.GetWebValue("flag"), "");
    EXPECT_EQ(parameters.GetWebValue("name"), "a b");
}

}  // namespace
}  // namespace Vantor
