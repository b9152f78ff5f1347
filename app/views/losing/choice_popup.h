#pragma once

#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/shop/i_shop_widgets.h"
#include "app/contracts/state/i_settings_service.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

inline IAnalyticsHelper& AnalyticsOf(const ICarViews& views) {
    return views.Services().AnalyticsService().Helper();
}

inline const Parameters& ParametersOf(const ICarViews& views) {
    return views.Services().SettingsService().GetParameters();
}

/// A popup that takes one answer, and acts on it once it is hidden. From the answer on, it ignores every tap.
template <class TReferences>
class ChoicePopup : public Popup<TReferences> {
public:
    void EnableButtons() override {
        if (!this->IsClosing()) Popup<TReferences>::EnableButtons();
    }

protected:
    using Popup<TReferences>::Popup;

    /// Closes the popup. `outcome` may use `this`, but must not hand it on.
    void Choose(Callback outcome) {
        if (this->IsClosing()) return;
        SetOutcome(std::move(outcome));
        this->Close();
    }

    void ChooseOnClick(const Ref<Button>& button, Callback outcome) {
        this->AddOnClickEvent(button, [this, outcome = std::move(outcome)] { Choose(outcome); });
    }

    /// What follows if the popup is hidden now; it overrules an earlier answer.
    void SetOutcome(Callback outcome) { outcome_ = std::move(outcome); }

    void OnPopupHidden() override { CallIfSet(std::exchange(outcome_, {})); }

    IAnalyticsHelper& Analytics() const { return AnalyticsOf(this->Views()); }

    /// Switches the place on and gives it to the widget, if there is one.
    template <class Widget>
    Widget* Place(std::shared_ptr<Widget> widget, Node place) {
        if (!widget) return nullptr;
        place.SetActive(true);
        this->AddChild(widget, [place] { return place; });
        return widget.get();
    }

    /// Null in a game without ads.
    IAdsButton* PlaceAdsButton(Node place, AdsButtonOptions options) {
        auto* const widgets = this->Views().template Find<IAdsWidgets>();
        return widgets != nullptr ? Place(widgets->MakeAdsButton(std::move(options)), place) : nullptr;
    }

private:
    Callback outcome_;
};

}  // namespace Vantor
