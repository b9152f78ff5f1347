/*
 * Keeps the daily spin's icon on the map in step with the unlock state and the refill clock.
 * AddSpinIcon creates the view, and OnShow either shows the icon at once or hides it and waits for
 * the unlocker to report the full state. ShowIcon then binds the click and starts an interval that
 * calls Refresh until the view is hidden. A click is counted and opens the spin popup through the
 * shop's popups.
 */
#include "app/assets/audio_service.h"
#include "app/common/views/map_icon.h"
#include "app/foundation/rx_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/shop/contracts/i_spin_service.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/views/shop_templates.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"

namespace Vantor {

namespace {

/// The daily spin on the map's right column: the time to the next free spin, or that it is there. It appears once
/// the spin is fully unlocked.
class SpinIcon final : public View<SpinIconReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "IconDailySpin_2.0", .poolable = true};
    static constexpr float kRefreshSeconds = 0.5F;

    explicit SpinIcon(ICarViews& views)
        : View(views, kPrefab), icon_(views, *this, "DailySpinIcon_Start", "DailySpinIcon", MapIcon::Column::Right) {}

private:
    void OnShow() override {
        Go().SetParent(Views().CarView().RightIconContainer());
        IUnlocker& unlocker = ApplicationServices().UnlockService().Spin();
        if (unlocker.State() == UnlockState::Full) {
            ShowIcon(UnlockState::Full);
        } else {
            // The subscription is kept so that ShowIcon can cancel it; otherwise it ends when the
            // view is hidden.
            unlocked_ = unlocker.OnUnlock().Subscribe(UntilHidden(), [this](UnlockState state) { ShowIcon(state); });
            icon_.SetActive(false);
        }
        icon_.Shown();
    }
    void OnHidden() override { icon_.Hidden(); }

    void ShowIcon(UnlockState state) {
        if (!Go()) return;
        // An unlock step short of Full keeps the icon hidden and the subscription alive, so a
        // later step can still show it.
        if (state != UnlockState::Full) return icon_.SetActive(false);
        // From here on a further unlock event would add a second click handler and a second
        // interval.
        unlocked_.Cancel();
        const SpinIconReferences& parts = Component();
        SetLockit(parts.freeSpinText, "SpinReadyLabel");
        SetLockit(parts.titleText, "SpinIconLabel");
        AddOnClickEvent(parts.button, [this] { OnClicked(); });
        ApplicationServices().Rx().Interval(UntilHidden(), [this](std::int64_t) { Refresh(); }, kRefreshSeconds);
        // Fills in the texts before the icon becomes visible, without counting on the interval's
        // first tick.
        Refresh();
        icon_.SetActive(true);
        icon_.PlayIdle();
    }

    // Without a video placement for the spin, the icon says nothing of the time.
    void Refresh() const {
        if (!Go()) return;
        const SpinIconReferences& parts = Component();
        const bool configured = Services<ShopViewServices>().Ads().Exists(Placement::Spin);
        // An overdue refill counts as zero: -30 becomes 0, which the test for the ready label
        // below needs. With a placement, 90 shows the time and 0 shows the ready label, never
        // both.
        const std::int64_t left =
            std::max<std::int64_t>(0, Services<ShopViewServices>().SpinService().GetTimeToRefill());
        parts.timeText->SetText(TimeLeft(left));
        parts.timeGo.SetActive(left > 0 && configured);
        parts.freeSpinGo.SetActive(left == 0 && configured);
    }

    void OnClicked() const {
        ISpinService& spin = Services<ShopViewServices>().SpinService();
        // Counted before the popup opens, so the service already has the new number when the wheel
        // is built.
        spin.SetNumberOfSpinButtonClicks(spin.NumberOfSpinButtonClicks() + 1);
        ApplicationServices().AudioService().Play("daily_spin_open", AudioPlayMode::OneShot, 1);
        Views().Popups().Shop().ShowSpin();
    }

    MapIcon icon_;
    Subscription unlocked_;
};

}  // namespace

TemplateBindings SpinIconTemplates() {
    return {BindingOf<SpinIcon>()};
}

void AddSpinIcon(ICarViews& views) {
    // A game without a daily spin registers no spin service, and then no icon is created.
    if (views.ApplicationServices().Find<ISpinService>() == nullptr) return;
    views.Create<IViewElement, SpinIcon, SpinIconSlot>(views);
}

}  // namespace Vantor
