/*
 * Puts up the payment dialogs of a simulated store: a sheet on which the player pays or cancels,
 * and a popup that gives the reason when a payment is refused. PresentStore hands a presenter to
 * the purchases framework, and through it either dialog can be asked for. The presenter keeps
 * nothing but the views and creates a new popup for each request, so the callback and the answer
 * live in the popup itself. The sheet's buttons only settle the answer and close; the callback
 * runs from the hidden hook.
 */
#include "app/common/contracts/i_application_services.h"
#include "app/common/views/notice_popup.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_purchases.h"
#include "app/shop/views/shop_templates.h"
#include "app/startup/contracts/i_translation_service.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

/// Stands where a store's own payment sheet would: it says that it is simulated, and the player pays or cancels.
/// However it closes, it answers once.
class StoreSheetPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{"Shop/StoreSheet"};

    using OnClosed = std::function<void(std::optional<PurchaseFailureType>)>;

    StoreSheetPopup(ICarViews& views, const std::string& title, const std::string& price, OnClosed onClosed)
        : Popup(views, kPrefab, PopupType::PAYMENTS), onClosed_(std::move(onClosed)) {
        // A store speaks the player's language; ours names the product by a key of the game's texts where it can.
        const bool isKey = ApplicationServices().TranslationService().Data().contains(title);
        // A title that is not a key goes in as it came, and so does the price, which arrives
        // already localized.
        Component().description->SetText(
            Translate("Store_Sheet_Product", {{"product", isKey ? Translate(title) : title}, {"price", price}}));
    }

    void Back() override { Close(); }

private:
    void OnPopupShown() override {
        const QuestionReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Close(); });
        AddOnClickEvent(parts.noButton, [this] { Close(); });
        // Only this button changes the answer; the other two and Back leave the initial value, so
        // they report a cancellation.
        AddOnClickEvent(parts.yesButton, [this] {
            answer_ = std::nullopt;
            Close();
        });
    }

    void OnPopupHidden() override {
        // The callback is moved out before it runs, so a second hide, even one that the callback
        // itself brings about, finds nothing to call.
        if (onClosed_) std::exchange(onClosed_, {})(answer_);
    }

    OnClosed onClosed_;
    // An empty value stands for a payment that went through.
    std::optional<PurchaseFailureType> answer_ = PurchaseFailureType::UserCancelled;
};

// Gives a key for the texts, not the finished text. Failures without a case of their own,
// UserCancelled among them, share the general one.
const char* RefusalText(PurchaseFailureType failure) {
    switch (failure) {
        case PurchaseFailureType::PaymentDeclined: return "Store_Refusal_Declined";
        case PurchaseFailureType::PurchasingUnavailable: return "Store_Refusal_Unavailable";
        default: return "Store_Refusal_Failed";
    }
}

/// Stands where a store's own word on a payment it did not take would.
class StoreRefusalPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"Shop/StoreRefusal"};

    StoreRefusalPopup(ICarViews& views, PurchaseFailureType failure, Callback onClosed)
        : Popup(views, kPrefab, PopupType::PAYMENTS), failure_(failure), notice_(*this, std::move(onClosed)) {}

    void Back() override { Close(); }

private:
    void OnPopupShown() override {
        SetLockit(Component().description, RefusalText(failure_));
        notice_.Shown(Component());
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    PurchaseFailureType failure_;
    // Holds the closing callback, and is told of both the showing and the hiding by the hooks
    // above.
    Notice notice_;
};

class StorePresenter final : public IStorePresenter {
public:
    explicit StorePresenter(ICarViews& views) : views_(views) {}

    void ShowPurchase(const std::string& title, const std::string& localizedPrice,
                      std::function<void(std::optional<PurchaseFailureType>)> onClosed) override {
        views_.Popups().Manager().Create<StoreSheetPopup>(title, localizedPrice, std::move(onClosed));
    }
    void ShowRefusal(PurchaseFailureType failure, std::function<void()> onClosed) override {
        views_.Popups().Manager().Create<StoreRefusalPopup>(failure, std::move(onClosed));
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings StoreSheetTemplates() {
    return {BindingOf<StoreSheetPopup>(), BindingOf<StoreRefusalPopup>()};
}

void PresentStore(ICarViews& views) {
    // The views' own lifetime goes along with the presenter, which holds no more than a reference
    // to those views.
    views.ApplicationServices().Framework().Purchases().Presenter().Set(views.Life(),
                                                                        views.Create<StorePresenter>(views));
}

}  // namespace Vantor
