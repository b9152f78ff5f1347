/*
 * Shows the consent dialogs that the policy guard asks for. `PresentConsentDialogs` hands the
 * guard a presenter, which picks a config by dialog and platform and creates a popup from it. The
 * popup fills its template with translated texts, collects the answer on the primary button and
 * passes it to the caller only once it is hidden. Links in the texts lead to the support service's
 * terms and privacy pages. `ConsentTemplates` binds the same configs' templates to the references
 * the popup expects.
 */
#include <cmath>

#include <fmt/format.h>

#include "app/foundation/contracts/i_application.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_policy_guard.h"
#include "app/framework/zeb_wrapper.h"
#include "app/startup/contracts/i_support_service.h"
#include "app/startup/contracts/startup_view_services.h"
#include "app/startup/views/presenters.h"
#include "app/startup/views/startup_templates.h"
#include "app/ui/bases/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shared/text.h"

namespace Vantor {
namespace {

// A template, and the translation keys of the texts that it has.
struct DialogConfig {
    std::string_view prefab;
    std::string_view header;
    std::string_view content;
    std::string_view secondary{};
    std::string_view tertiary{};
};

// A popup keeps a reference to its config, not a copy, so these must be objects that outlive it,
// as constants at namespace scope do.
constexpr DialogConfig kAndroidGdpr{"Consent/Gdpr", "GDPR_Test_Title", "GDPR_Test_Desc"};
constexpr DialogConfig kIosGdpr{"Consent/Gdpr", "GDPR_Title", "GDPR_Desc"};
constexpr DialogConfig kGdprWithAds{"Consent/GdprWithAds", "GDPR_Title", "GDPR_Desc", "RodoPopup_Accept",
                                    "RODO_Popup_2021"};
constexpr DialogConfig kAndroidCcpa{
    "Consent/PersonalizedAds", "Personalized_ads_Test_Title", "Personalized_ads_Test_Desc", {}, "iosPushPopup_Later"};
constexpr DialogConfig kIosCcpa{
    "Consent/PersonalizedAds", "Settings_PersonalisedAds", "RODO_Popup_2021", {}, "iosPushPopup_Later"};

// The dialog with ads is the same on both platforms. Whatever is neither of the two GDPR dialogs
// gets the personalized ads texts, so a new kind of dialog needs its own line here.
const DialogConfig& ConfigOf(ConsentDialog dialog, RuntimePlatform platform) {
    const bool ios = platform == RuntimePlatform::IPhone;
    if (dialog == ConsentDialog::GdprWithAds) return kGdprWithAds;
    if (dialog == ConsentDialog::Gdpr) return ios ? kIosGdpr : kAndroidGdpr;
    return ios ? kIosCcpa : kAndroidCcpa;
}

std::string HexOf(Color color) {
    std::string hex = "#";
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Rounds to the nearest of 0 to 255 and writes two digits: 0.5 gives 127.5, then 128, then
        // "80". A channel above 1 would yield a third digit.
        hex += fmt::format("{:02X}", std::lround(channel * 255));
    }
    return hex;
}

// The optional members are those that only some of the templates have. Code that uses them must
// check the reference first.
struct ConsentDialogReferences : PopupReferences {
    Ref<Label> header;
    Ref<Label> content;
    Ref<Label> secondaryText;
    Ref<Label> tertiaryText;
    Ref<Button> primaryButton;
    Ref<Button> tertiaryButton;
    Ref<Toggle> adsToggle;
    Color linkColor;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Title", header);
        member("Description", content);
        member.Optional("SecondaryText", secondaryText);
        member.Optional("TertiaryText", tertiaryText);
        member("PrimaryButton", primaryButton);
        member.Optional("TertiaryButton", tertiaryButton);
        member.Optional("AdsToggle", adsToggle);
        member("LinkColor", linkColor);
    }
};

class ConsentPopup final : public Popup<ConsentDialogReferences> {
public:
    ConsentPopup(ICarViews& views, const DialogConfig& config, std::function<void(ConsentAnswer)> onClosed)
        : Popup(views, {config.prefab}, PopupType::RODO), config_(config), onClosed_(std::move(onClosed)) {}

    // The back key declines where that is an answer, and never consents.
    void Back() override { Click(Component().tertiaryButton); }

private:
    void OnPopupShown() override {
        const ConsentDialogReferences& parts = Component();
        Fill(parts.header, config_.header);
        Fill(parts.content, config_.content);
        Fill(parts.secondaryText, config_.secondary);
        Fill(parts.tertiaryText, config_.tertiary);
        // The toggle starts from the choice already stored, so a player who is asked again sees
        // the earlier answer.
        if (parts.adsToggle) parts.adsToggle->SetOn(Services<StartupViewServices>().ZEB().PersonalizedAdsAccepted());
        if (parts.tertiaryButton) CloseOnClick(parts.tertiaryButton);
        AddOnClickEvent(parts.primaryButton, [this, toggle = parts.adsToggle] {
            // The only place that sets an answer. Closing in any other way reports `answer_` as it
            // was constructed. Where the template has no toggle, accepting leaves personalized ads
            // false.
            answer_ = {.accepted = true, .personalizedAds = toggle && toggle->IsOn()};
            Close();
        });
    }

    // Reporting here and not on the click covers each way of closing with one call.
    void OnPopupHidden() override { onClosed_(answer_); }

    // Skips labels that the template lacks, so a config can leave out their keys. The link color
    // replaces the "{COLOR}" mark in the translated text as a hex value, which keeps the color in
    // the template and out of the translations.
    void Fill(const Ref<Label>& label, std::string_view key) {
        if (!label) return;
        label->SetText(ReplaceAll(Translate(key), "{COLOR}", HexOf(Component().linkColor)));
        const auto presses = label->GetNode().Get<PressListener>();
        if (!presses) return;
        presses->OnClick().Subscribe(Life(), [this, label](const PointerEvent& tap) {
            const Node node = label->GetNode();
            // The tap is taken in the label's own space and then carried to world space, where the
            // link is looked up. A tap beside a link matches neither name and does nothing.
            const auto link = label->LinkAt(node.LocalToWorld().Apply(tap.In(node)));
            if (link == "terms") Services<StartupViewServices>().SupportService().OpenTermsOfService();
            if (link == "privacy") Services<StartupViewServices>().SupportService().OpenPrivacy();
        });
    }

    const DialogConfig& config_;
    std::function<void(ConsentAnswer)> onClosed_;
    ConsentAnswer answer_;
};

class ConsentPresenter final : public IConsentPresenter {
public:
    explicit ConsentPresenter(ICarViews& views) : views_(views) {}

    void ShowConsent(ConsentDialog dialog, std::function<void(ConsentAnswer)> onClosed) override {
        const DialogConfig& config = ConfigOf(dialog, views_.ApplicationServices().App().Platform());
        views_.Popups().Manager().Create<ConsentPopup>(config, std::move(onClosed));
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings ConsentTemplates() {
    TemplateBindings bindings;
    // Only the last binding is compared, so configs that share a template must stand next to each
    // other. These five give three bindings.
    for (const DialogConfig* config : {&kAndroidGdpr, &kIosGdpr, &kGdprWithAds, &kAndroidCcpa, &kIosCcpa}) {
        // The platforms differ only in their texts.
        if (bindings.empty() || bindings.back().path != config->prefab)
            bindings.push_back(BindingOf<ConsentDialogReferences>(config->prefab));
    }
    return bindings;
}

void PresentConsentDialogs(ICarViews& views) {
    views.ApplicationServices().Framework().PolicyGuard().Presenter().Set(views.Life(),
                                                                          views.Create<ConsentPresenter>(views));
}

}  // namespace Vantor
