/*
 * Stands in for the shop's video button with fixed answers: its state never changes by itself, and
 * the code under test hears only the events that a test raises on the public fields.
 */
#pragma once

#include "app/shop/contracts/i_shop_widgets.h"
#include "app/ui/bases/views.h"

namespace Vantor {

/// A video button that is always offered, and whose events the test raises.
struct FakeAdsButton final : View<ViewReferences, IAdsButton> {
    using View::View;

    bool IsActive() const override { return true; }
    bool IsThrobber() const override { return false; }
    bool IsNoAd() const override { return false; }
    void UpdateState() override {}
    void CancelFetching() override {}
    // Only counts the call and does not raise click, so a test that needs the click's effect
    // raises the event itself.
    void InvokeClick() override { ++clicks; }
    Event<>& OnClick() override { return click; }
    Event<>& OnChangedState() override { return changedState; }
    Event<>& OnWatch() override { return watch; }
    Event<>& OnCompleted() override { return completed; }
    Event<>& OnSkipped() override { return skipped; }
    Event<>& OnFailed() override { return failed; }
    Event<>& CantWatch() override { return cantWatch; }

    int clicks = 0;
    Event<> click, changedState, watch, completed, skipped, failed, cantWatch;
};

}  // namespace Vantor
