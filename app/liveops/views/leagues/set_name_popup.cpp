/*
 * Asks the player for a display name and hands it to the name service. The popup opens with a
 * random name already in the field, so pressing OK without typing is enough. OnOkClick locks the
 * controls and sends the text to the profanity filter, whose answer leads to Confirm with either
 * the typed name or the random one. Confirm starts saving the name, runs the caller's click
 * callback and closes the popup, after which OnPopupHidden runs the close callback.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/foundation/rx_service.h"
#include "app/framework/z_profanity_filter.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/leagues/leagues_templates.h"
#include "app/liveops/views/live_ops_popups.h"
#include "app/social/contracts/i_name_service.h"
#include "app/ui/bases/popup.h"
#include "engine/ui/text_input.h"
#include "shared/text.h"

namespace Vantor {

namespace {

struct TimedEventSetNamePopupReferences : CommonPopupReferences {
    Ref<Label> description2;
    Ref<Label> okButtonText;
    Ref<Label> inputPlaceholder;
    Ref<TextInput> inputField;
    Ref<Button> okButton;

    // Paths with a slash reach labels nested inside another control, such as the placeholder
    // within the input field.
    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Description2", description2);
        member("OkButtonText", okButtonText, "OkButton/Text");
        member("InputPlaceholder", inputPlaceholder, "InputField/Placeholder");
        member("InputField", inputField);
        member("OkButton", okButton);
    }
};

/// Asks a player who joins the star race for the name that the rankings show.
class TimedEventSetNamePopup final : public Popup<TimedEventSetNamePopupReferences> {
public:
    static constexpr PrefabType kPrefab{"TimedEventSetNamePopup"};
    // Upper limit for both the suggested and the typed name; a longer text is cut by Shorten
    // before it is saved.
    static constexpr int kNameLength = 12;
    static constexpr std::string_view kAnalyticsName = "set_name_popup";

    TimedEventSetNamePopup(ICarViews& views, Callback onClick, Callback onClose)
        : Popup(views, kPrefab, PopupType::SET_NAME), onClick_(std::move(onClick)), onClose_(std::move(onClose)) {}

private:
    void OnPopupShown() override {
        const TimedEventSetNamePopupReferences& parts = Component();
        // The field stays locked for the first 500 milliseconds, until the delayed callback below
        // unlocks and focuses it.
        parts.inputField->SetInteractable(false);
        AddOnClickEvent(parts.okButton, [this] { OnOkClick(); });
        CloseOnClick(parts.close);
        // Kept as a member because it is needed twice: as the initial text of the field and as the
        // replacement when the filter rejects what was typed.
        randomName_ =
            Shorten(Services<LiveOpsViewServices>().NameService().GetRandomName(kNameLength), kNameLength, false);
        SetLockit(parts.title, "SetName_Title");
        SetLockit(parts.description, "SetName_Description");
        SetLockit(parts.description2, "SetName_EnterName");
        SetLockit(parts.okButtonText, "SetName_Button");
        parts.inputPlaceholder->SetText(Translate("SetName_PlaceholderName"));
        // Set without notification, since this is the popup's own suggestion and not input from
        // the player.
        parts.inputField->SetText(randomName_, Notify::No);
        ApplicationServices().Rx().DelayMilliseconds(
            UntilHidden(),
            [this] {
                // OK can be tapped before the half second is over. The field was then locked for
                // good by OnOkClick, and unlocking it here would let the player edit a name
                // already sent for checking.
                if (asked_) return;
                Component().inputField->SetInteractable(true);
                Component().inputField->Focus();
            },
            500);
        Analytics().PopupOpened(kAnalyticsName);
    }
    void OnPopupHidden() override {
        CallIfSet(onClose_);
        Analytics().PopupClosed(kAnalyticsName);
    }

    // The buttons go off at the first tap: a second one would rename and join again while the answer is awaited.
    void OnOkClick() {
        if (asked_) return;
        asked_ = true;
        DisableButtons();
        const Ref<TextInput>& input = Component().inputField;
        input->Unfocus();
        input->SetInteractable(false);
        // A copy, captured by value below, because the filter answers after this method has
        // returned.
        const std::string given = input->Text();
        // The request is bound to UntilHidden, so an answer that arrives after the popup has gone
        // does not call Confirm on it.
        ApplicationServices().Framework().ProfanityFilter().IsSafe(
            UntilHidden(), given,
            [this, given](const ProfanityResponse& answer) { Confirm(answer.isSafe ? given : randomName_); });
    }
    // Does not wait for the name to be saved: the click callback runs and the popup closes right
    // after the request is made.
    void Confirm(const std::string& name) {
        IStarRaceAnalytics& analytics = Analytics();
        // Saving uses the application's lifetime rather than the popup's, because Close follows at
        // once and would otherwise end the request. For the same reason the callback captures the
        // analytics object and not `this`.
        Services<LiveOpsViewServices>().NameService().SetName(ApplicationServices().Life(),
                                                              Shorten(name, kNameLength, false),
                                                              [&analytics] { analytics.NameSelected(); }, {});
        // Called before Close, so the caller gets the click before the close callback.
        CallIfSet(onClick_);
        analytics.PopupOkClicked(kAnalyticsName);
        Close();
    }

    IStarRaceAnalytics& Analytics() const {
        return ApplicationServices().AnalyticsService().Helper().TempEvents().StarRace();
    }

    // Runs only when a name is confirmed, while onClose_ runs whenever the popup is hidden, after
    // a confirmation as well.
    Callback onClick_;
    Callback onClose_;
    std::string randomName_;
    // Set by the first tap on OK and never cleared, so one popup submits at most one name.
    bool asked_ = false;
};

}  // namespace

PopupPtr LiveOpsPopups::ShowSetName(Callback onClick, Callback onClose) {
    return views_.Popups().Manager().Create<TimedEventSetNamePopup>(std::move(onClick), std::move(onClose));
}

TemplateBindings SetNameTemplates() {
    return {BindingOf<TimedEventSetNamePopup>()};
}

}  // namespace Vantor
