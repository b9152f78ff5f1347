/*
 * Declares the reporters for the menu's sub-screens, spin wheel and communication popup. The
 * public methods of the wheel and the popup mostly pick a fixed word, such as "free" or "cta", and
 * leave the event to a few private senders.
 */
#pragma once

#include "app/analytics/analytics_little_helper.h"
#include "app/analytics/contracts/screen_analytics.h"

namespace Vantor {

class SubScreensAnalytics final : public ISubScreensAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    std::string CurrentName() const override;
    void Init(LifetimeRef lifetime, ISubScreens& subScreens) override;
    void OpenMapEvent() override { Send({"open", "bottom_bar", "map"}); }
    // The head names the screen the player is on, or "gameplay" when there is none.
    void MessageCenterEvent(std::string_view action) override { Send({action, CurrentName(), "messages_window"}); }

private:
    // Not owned, and null until `Init`; to be followed only while `menuLife_` is alive.
    const ISubScreens* subScreens_ = nullptr;
    LifetimeRef menuLife_;
};

class SpinAnalytics final : public ISpinAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void Open() override;
    void Close() override;
    void FreeSpin(const SpinReward* reward) override { Spin("free", reward); }
    void TrulyFreeSpin(const SpinReward* reward) override { Spin("true_free", reward); }
    void PaidSpin(const SpinReward* reward, int cost) override { Spin("pay", reward, cost); }
    void TutorialSpin(const SpinReward* reward) override { Spin("tutorial", reward); }
    void FreePrizeGranted(const SpinReward* reward) override { PrizeGranted("free", reward); }
    void TrulyFreePrizeGranted(const SpinReward* reward) override { PrizeGranted("true_free", reward); }
    void PaidPrizeGranted(const SpinReward* reward) override { PrizeGranted("pay", reward); }

private:
    // An empty `cost` means the spin has no price to report. With a cost, "coins_change" holds the
    // price as a negative number, whereas in `PrizeGranted` the same parameter holds the coins
    // won.
    void Spin(std::string_view kind, const SpinReward* reward, std::optional<int> cost = {}) const;
    void PrizeGranted(std::string_view kind, const SpinReward* reward) const;
    void SendWheelEvent(std::string_view name, const std::function<void(Builder&)>& addRest = {}) const;
};

class CommunicationPopupAnalytics final : public ICommunicationPopupAnalytics, private AnalyticsLittleHelper {
public:
    using AnalyticsLittleHelper::AnalyticsLittleHelper;

    void ShowPopup(std::string_view placement) override;
    // A failure is also a "closed" event; "failed" in place of "finished" is what tells the two
    // endings apart.
    void ShopPopupFail(std::int64_t downloadTime) override { Closed("failed", downloadTime); }
    void ClosePopup(std::int64_t downloadTime) override { Closed("finished", downloadTime); }
    void ActionButton() override { Clicked("cta"); }
    void CloseButton() override { Clicked("x"); }

private:
    void Closed(std::string_view how, std::int64_t downloadTime) const;
    void Clicked(std::string_view button) const;

    // A copy, not a view, since the closing and clicking calls read it after the caller's string
    // may be gone.
    std::string placement_;
};

}  // namespace Vantor
