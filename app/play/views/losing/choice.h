#pragma once

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/shop/contracts/i_shop_widgets.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

inline IAnalyticsHelper& AnalyticsOf(const ICarViews& views) {
    return views.ApplicationServices().AnalyticsService().Helper();
}

inline const Parameters& ParametersOf(const ICarViews& views) {
    return views.ApplicationServices().SettingsService().GetParameters();
}

/// The part of a popup that takes one answer, and acts on it once the popup is hidden: the popup's `OnPopupHidden`
/// calls `Hidden`. From the answer on, the popup ignores every tap, as every popup does while it closes.
class Choice {
public:
    template <class TPopup>
    explicit Choice(TPopup& popup) : view_(popup), popup_(popup) {}

    /// Closes the popup. `outcome` may use the popup, but must not hand it on.
    void Choose(Callback outcome) {
        if (popup_.IsClosing()) return;
        SetOutcome(std::move(outcome));
        popup_.Close();
    }

    void ChooseOnClick(const Ref<Button>& button, Callback outcome) {
        view_.AddOnClickEvent(button, [this, outcome = std::move(outcome)] { Choose(outcome); });
    }

    /// What follows if the popup is hidden now; it overrules an earlier answer.
    void SetOutcome(Callback outcome) { outcome_ = std::move(outcome); }

    void Hidden() { CallIfSet(std::exchange(outcome_, {})); }

private:
    BaseView& view_;
    IPopup& popup_;
    Callback outcome_;
};

/// Switches the place on and gives it to the widget, if there is one, as a child of the view.
template <class Widget>
Widget* Place(BaseView& view, std::shared_ptr<Widget> widget, Node place) {
    if (!widget) return nullptr;
    place.SetActive(true);
    view.AddChild(widget, [place] { return place; });
    return widget.get();
}

/// Null in a game without ads.
inline IAdsButton* PlaceAdsButton(ICarViews& views, BaseView& view, Node place, AdsButtonOptions options) {
    auto* const widgets = views.Find<IAdsWidgets>();
    return widgets != nullptr ? Place(view, widgets->MakeAdsButton(std::move(options)), place) : nullptr;
}

}  // namespace Vantor
