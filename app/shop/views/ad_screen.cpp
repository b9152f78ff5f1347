#include "app/common/contracts/i_application_services.h"
#include "app/framework/ad_providers.h"
#include "app/framework/core/z_log.h"
#include "app/framework/z_framework.h"
#include "app/shop/views/shop_templates.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_popups.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

// Long enough to read that it is ours, short enough not to bore.
constexpr int kAdSeconds = 5;

struct AdScreenReferences : CommonPopupReferences {
    Ref<Label> countdown;
    Ref<Button> skip;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Countdown", countdown);
        member("Skip", skip);
    }
};

/// Stands where a network's full-screen ad would. It counts down; a skip before the end skips the ad, and the close
/// button that then appears completes it. It has no show clip, since the game's clock stands still meanwhile.
/// However it closes, it answers once.
class AdScreen final : public Popup<AdScreenReferences> {
public:
    static constexpr PrefabType kPrefab{"Shop/AdScreen"};

    AdScreen(ICarViews& views, const SimulatedAd& ad, std::function<void(ZAdResult)> onClosed)
        : Popup(views, kPrefab, std::nullopt), onClosed_(std::move(onClosed)) {
        Component().title->SetText(Translate(ad.type == AdType::Rewarded ? "Ad_Rewarded_Title" : "Ad_Title"));
    }

    void Back() override { Close(); }
    bool HoldsBackPopups() const override { return true; }

private:
    void OnPopupShown() override {
        const AdScreenReferences& parts = Component();
        parts.close->GetNode().SetActive(false);
        AddOnClickEvent(parts.skip, [this] { Close(); });
        AddOnClickEvent(parts.close, [this] { Close(); });
        ShowLeft();
        // By the clock of the frames, since the game's own stands still.
        ApplicationServices().Rx().Update(UntilHidden(), [this](std::int64_t) {
            untilTick_ -= ApplicationServices().GetRuntime().Time().UnscaledDelta();
            if (untilTick_ > 0) return;
            untilTick_ += 1;
            Tick();
        });
    }

    void Tick() {
        if (left_ == 0) return;
        if (--left_ == 0) {
            result_ = ZAdResult::Completed;
            Component().skip->GetNode().SetActive(false);
            Component().close->GetNode().SetActive(true);
        }
        ShowLeft();
    }

    void ShowLeft() const {
        Component().countdown->SetText(left_ > 0 ? Translate("Ad_Countdown", {{"val", std::to_string(left_)}})
                                                 : Translate("Ad_Finished"));
    }

    void OnPopupHidden() override {
        if (onClosed_) std::exchange(onClosed_, {})(result_);
    }

    std::function<void(ZAdResult)> onClosed_;
    ZAdResult result_ = ZAdResult::Skipped;
    int left_ = kAdSeconds;
    float untilTick_ = 1;
};

class AdPresenter final : public IAdPresenter {
public:
    explicit AdPresenter(ICarViews& views) : views_(views) {}

    void ShowAd(const SimulatedAd& ad, std::function<void(ZAdResult)> onClosed) override {
        views_.Popups().Manager().Create<AdScreen>(ad, std::move(onClosed));
    }

    void ShowDebuggingSuite(const std::string& report) override {
        views_.ApplicationServices().Framework().Logger().Info("R3IMediation", report);
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings AdScreenTemplates() {
    return {BindingOf<AdScreen>()};
}

void PresentAds(ICarViews& views) {
    views.ApplicationServices().Framework().Mediation().Presenter().Set(views.Life(), views.Create<AdPresenter>(views));
}

}  // namespace Vantor
