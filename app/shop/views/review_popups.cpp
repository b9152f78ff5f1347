/*
 * Shows one of two popups that ask the player for a rating, and binds the templates for both.
 * ShowReview takes the kind from the settings and creates the popup, whose constructor counts it
 * as shown and reports "open". After that the close button, the answers and Back leave through
 * CloseWithEvent, which reports the reason and then closes. The caller's callback runs from
 * OnPopupHidden, whichever of them was used.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_support_desk.h"
#include "app/shop/contracts/shop_view_services.h"
#include "app/shop/review_service.h"
#include "app/shop/views/shop_popups.h"
#include "app/shop/views/shop_templates.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/bases/popup.h"

namespace Vantor {

namespace {

/// The parts of both review templates; the simple one has no second answer.
struct ReviewPopupReferences : PopupReferences {
    Ref<Label> description;
    Ref<Label> yesButtonText;
    Ref<Label> noButtonText;
    Ref<Label> noText;
    Ref<Label> ribbon;
    Ref<Button> close;
    Ref<Button> yesButton;
    Ref<Button> noButton;

    // Parts bound with Optional may be missing from a template, which lets one struct serve both
    // looks; the rest are expected in both. Touch the optional parts only where the type is known
    // to be Regular, as OnPopupShown does.
    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Description", description, "MainWindow/Content/Description");
        member("YesButtonText", yesButtonText, "MainWindow/YesButton/Text");
        member.Optional("NoButtonText", noButtonText, "MainWindow/NoButton/Text");
        member.Optional("NoText", noText, "MainWindow/Content/NoText");
        member("Ribbon", ribbon, "MainWindow/Ribbon/Title");
        member("Close", close, "MainWindow/Close");
        member("YesButton", yesButton, "MainWindow/YesButton");
        member.Optional("NoButton", noButton, "MainWindow/NoButton");
    }
};

/// Asks for a rating in the store. Counted as shown, and so not asked again in this build, as soon as it is built.
class ReviewPopup final : public Popup<ReviewPopupReferences> {
public:
    static constexpr PrefabType kRegular{"ReviewsQuestionPopup"};
    static constexpr PrefabType kSimple{"ReviewsQuestionPopup_AlternativeRating"};

    // The base is built before type_, so the template has to be chosen from the parameter. Report
    // reads type_, which is set by the time the body runs.
    ReviewPopup(ICarViews& views, RatePopupType type, Callback onClose)
        : Popup(views, type == RatePopupType::Regular ? kRegular : kSimple, PopupType::REVIEW),
          type_(type),
          onClose_(std::move(onClose)) {
        Services<ShopViewServices>().ReviewService().OnReviewPopupShown();
        Report("open");
    }

    // Ignored while interaction is disabled; otherwise it is reported as "close", just like the
    // close button.
    void Back() override {
        if (InteractionEnabled()) CloseWithEvent("close");
    }

private:
    void OnPopupShown() override {
        const ReviewPopupReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { CloseWithEvent("close"); });
        const bool regular = type_ == RatePopupType::Regular;
        // The yes answer opens the store page in both looks, under a different event name:
        // great_clicked for Regular, rate_clicked for the simple one. The flag is copied into the
        // handler because the local is gone by the time of a click.
        AddOnClickEvent(parts.yesButton, [this, regular] {
            Services<ShopViewServices>().ReviewService().ShowMarketPage();
            CloseWithEvent(regular ? "great_clicked" : "rate_clicked");
        });
        if (regular) {
            AddOnClickEvent(parts.noButton, [this] {
                ApplicationServices().Framework().SupportDesk().ShowConversation();
                CloseWithEvent("so_so_clicked");
            });
            parts.description->SetText(Translate("ReviewPropositionPopup_Description"));
            parts.yesButtonText->SetText(Translate("ReviewPropositionPopup_Yes"));
            parts.noButtonText->SetText(Translate("ReviewPropositionPopup_No"));
            parts.noText->SetText(Translate("ReviewPropositionPopup_NoDescription"));
        } else {
            parts.description->SetText(Translate("RatePopupSimpleDescription"));
            parts.yesButtonText->SetText(Translate("RatePopupSimpleRateButton"));
            parts.ribbon->SetText(Translate("RatePopupSimpleHeadline"));
        }
    }
    void OnPopupHidden() override { CallIfSet(onClose_); }

    void CloseWithEvent(std::string_view name) {
        Report(name);
        Close();
    }
    void Report(std::string_view name) const {
        ApplicationServices().AnalyticsService().Helper().ReviewEvent(name, type_);
    }

    RatePopupType type_;
    Callback onClose_;
};

}  // namespace

TemplateBindings ReviewPopupTemplates() {
    return {BindingOf<ReviewPopupReferences>(ReviewPopup::kRegular.prefab),
            BindingOf<ReviewPopupReferences>(ReviewPopup::kSimple.prefab)};
}

PopupPtr ShopPopups::ShowReview(Callback onClose) {
    // A setting other than Regular becomes Simple here, so the popup and its analytics see just
    // these two values.
    const RatePopupType type = views_.ApplicationServices().SettingsService().GetGatekeeper().ratePopupType;
    return views_.Popups().Manager().Create<ReviewPopup>(type == RatePopupType::Regular ? type : RatePopupType::Simple,
                                                         std::move(onClose));
}

}  // namespace Vantor
