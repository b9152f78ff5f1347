/*
 * Builds the events of the menu: the current sub-screen's name, the daily spin wheel and the
 * communication popup. Wheel events pass through `SendWheelEvent`, which picks the head and adds
 * what they share before the caller's own parameters. The popup's events reuse the placement
 * remembered when it was shown. The sub-screen name is read from screens that `Init` hands over
 * together with their lifetime.
 */
#include "app/analytics/features/menu_analytics.h"

#include "app/map/contracts/i_map_screen.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/ui/contracts/i_sub_screens.h"
#include "shared/text.h"

namespace Vantor {

namespace {

// True on the first entrance to the map until the spin button is clicked. If either service is
// missing the answer is false, and the wheel's events then say "map".
bool IsFirstSightOfMap(const AnalyticsPeers& peers) {
    auto* const map = peers.map.Find();
    const auto* spin = peers.spin.Find();
    return map != nullptr && spin != nullptr && map->MapEntrance().MapEntranceCounter() == 1 &&
           spin->NumberOfSpinButtonClicks() == 0;
}

void AddPrize(IAgregateEventBuilder& event, const SpinReward& reward) {
    using enum RewardType;
    // Gives `factor` times the quantity if the reward has this type, otherwise 0. A reward has one
    // type, so at most one term of each sum below counts.
    const auto times = [&](RewardType type, int factor = 1) {
        return reward.Type() == type ? factor * reward.quantity : 0;
    };
    // Every parameter is sent, with 0 where nothing changes. For a quantity of 1, SMALL_JACKPOT
    // gives 3 rewinds; MEDIUM_JACKPOT gives 2 rewinds and 1 clean; JACKPOT gives 1 each of rewind,
    // clean and police.
    event.Parameter("coins_change", times(COIN))
        .Parameter("lives_change", times(LIFE))
        .Parameter("boostrewind_change",
                   times(REWIND) + times(JACKPOT) + times(SMALL_JACKPOT, 3) + times(MEDIUM_JACKPOT, 2))
        .Parameter("boostclean_change", times(CLEAN) + times(JACKPOT) + times(MEDIUM_JACKPOT))
        .Parameter("boostpolice_change", times(POLICE) + times(JACKPOT))
        .Parameter("boostsprayer_change", times(SPRAYER));
}

// Takes and returns the builder, so it can be passed to `Send` as it is or start a longer chain.
IAgregateEventBuilder& NameCommunicationPopup(IAgregateEventBuilder& event) {
    return event.Parameter("page_name", "simple_communication").Parameter("popup_name", "simple_communication_popup");
}

}  // namespace

std::string SubScreensAnalytics::CurrentName() const {
    // `subScreens_` is never reset, so the lifetime must be asked before the pointer is followed.
    const ISubScreen* current = menuLife_.Alive() ? subScreens_->Current() : nullptr;
    return current != nullptr ? ToLower(EnumName(current->Type())) : "gameplay";
}

void SubScreensAnalytics::Init(LifetimeRef lifetime, ISubScreens& subScreens) {
    // Pointer and lifetime are replaced together, so that the lifetime always vouches for the
    // screens it came with.
    subScreens_ = &subScreens;
    menuLife_ = std::move(lifetime);
}

void SpinAnalytics::Open() {
    SendWheelEvent("open");
}

void SpinAnalytics::Close() {
    SendWheelEvent("close");
}

void SpinAnalytics::Spin(std::string_view kind, const SpinReward* reward, std::optional<int> cost) const {
    SendWheelEvent("spin", [&](Builder& event) {
        event.ST3(kind);
        // The price is a loss of coins: a cost of 50 is sent as -50. Without a cost the parameter
        // is left out, not sent as 0.
        if (cost) event.Parameter("coins_change", -*cost);
        if (reward != nullptr) event.Parameter("spin_prize", reward->id);
    });
}

void SpinAnalytics::PrizeGranted(std::string_view kind, const SpinReward* reward) const {
    SendWheelEvent("prize_granted", [&](Builder& event) {
        event.ST3(kind);
        if (reward != nullptr) AddPrize(event, *reward);
    });
}

void SpinAnalytics::SendWheelEvent(std::string_view name, const std::function<void(Builder&)>& addRest) const {
    // The callers' lambdas capture their arguments by reference, so `Send` has to run them before
    // it returns.
    Send({name, IsFirstSightOfMap(Peers()) ? "launch" : "map", "daily_spin"}, [&](Builder& event) {
        event.Parameter("video_available", Peers().ads->IsActive(Placement::Spin));
        // `Open` and `Close` pass no function, and calling an empty `std::function` would throw.
        if (addRest) addRest(event);
    });
}

// Has to come before the other calls, which report the placement stored here.
void CommunicationPopupAnalytics::ShowPopup(std::string_view placement) {
    placement_ = placement;
    Send({"displayed", placement_, "popup"}, NameCommunicationPopup);
}

void CommunicationPopupAnalytics::Closed(std::string_view how, std::int64_t downloadTime) const {
    Send({"closed", placement_, "popup"},
         [&](Builder& event) { NameCommunicationPopup(event).ST3(how).Value(downloadTime); });
}

void CommunicationPopupAnalytics::Clicked(std::string_view button) const {
    Send({"clicked", placement_, "popup"},
         [&](Builder& event) { NameCommunicationPopup(event).Parameter("button_name", button); });
}

}  // namespace Vantor
