/*
 * Runs four popups about updates: the request to update, its reward, the notice of new levels and
 * the question before an asset download. Each fills its labels and attaches its buttons in
 * OnPopupShown, and reports to analytics along the way. Results leave by callback once the popup
 * is hidden, or directly through services such as coins, version and the store page.
 */
#include "app/startup/views/update_popups.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/time_measurement_manager.h"
#include "app/play/contracts/i_coins_service.h"
#include "app/shop/review_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/startup/contracts/startup_view_services.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr std::string_view kConfirmationMeasurement = "UpdatePopupConfirmation";
constexpr double kBytesPerMegabyte = 1 << 20;

// "1,024.50"
std::string Megabytes(std::int64_t bytes) {
    std::string text = fmt::format("{:.2f}", static_cast<double>(bytes) / kBytesPerMegabyte);
    // Walks left from the decimal point in threes. For "1234567.00" group starts at 7, commas go
    // in at 4 and then at 1, giving "1,234,567.00". The test is > 3 and not >= 3, so "999.00" gets
    // no leading comma.
    for (std::size_t group = text.find('.'); group > 3;) text.insert(group -= 3, ",");
    return text;
}

}  // namespace

void ForceUpdatePopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("RewardText", rewardText);
    member("UpdateButton", updateButton);
    member("LaterButton", laterButton);
}

ForceUpdatePopup::ForceUpdatePopup(ICarViews& views, Callback onClose)
    : Popup(views, kPrefab, PopupType::FORCE_UPDATE), onClose_(std::move(onClose)) {}

void ForceUpdatePopup::OnPopupShown() {
    // With nothing stored, a default config stands in, so the popup can still be shown.
    const ForceUpdateConfig config =
        Services<StartupViewServices>().Version().StoredForceUpdateConfig().value_or(ForceUpdateConfig{});
    const std::vector<std::string>& voluntary = config.voluntaryUpdateVersions;
    // An update is mandatory unless the running version is listed as voluntary. With "1.2" and
    // "1.3" listed, version "1.4" gets no later button, and an empty list makes the update
    // mandatory for every version.
    const bool isMandatory =
        std::find(voluntary.begin(), voluntary.end(), ApplicationServices().App().Version()) == voluntary.end();
    Component().laterButton->GetNode().SetActive(!isMandatory);
    Component().rewardText->GetNode().SetActive(config.updateCoinsQuantity > 0);
    SetLockit(Component().rewardText, "NativeUpdate_UpdateToGet", {{"0", config.updateCoinsQuantity}});

    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    analytics.ForceUpdatePopupDisplay(isMandatory);
    // There is no Close here, so the popup is still waiting when the player comes back from the
    // store.
    AddOnClickEvent(Component().updateButton, [this, &analytics] {
        analytics.ForceUpdateButtonClicked("update");
        Services<StartupViewServices>().ReviewService().ShowMarketPage();
    });
    AddOnClickEvent(Component().laterButton, [this, &analytics] {
        analytics.ForceUpdateButtonClicked("later");
        Close();
    });
}

void ForceUpdatePopup::Back() {
    // Goes through the later button's click and not straight to Close, so the back key logs the
    // same "later" event.
    Click(Component().laterButton);
}

void ForceUpdateRewardPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("Title", title);
    member("Amount", amount);
    member("OkButton", okButton);
}

ForceUpdateRewardPopup::ForceUpdateRewardPopup(ICarViews& views)
    : Popup(views, kPrefab, PopupType::FORCE_UPDATE_REWARD) {}

void ForceUpdateRewardPopup::OnPopupShown() {
    // The amount comes from the settings parameters, not from the ForceUpdateConfig that the
    // request to update quotes.
    const int coins = ApplicationServices().SettingsService().GetParameters().updateRewardQuantity;
    CloseOnClick(Component().okButton);
    Component().title->SetText(Translate("RewardPopup_TitleYour") + " " + Translate("RewardPopup_TitleReward"));
    Component().amount->SetText(fmt::format("+{}", coins));

    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    analytics.UpdateRewardPopupDisplay();
    // Each showing adds the coins, so whether the reward is due must be decided before the popup
    // is created. The version is recorded right after the grant, without waiting for the OK
    // button.
    Services<StartupViewServices>().Coins().Add(coins);
    Services<StartupViewServices>().Version().UpdateRewardGrantedVersion();
    analytics.UpdateRewardGiven();
}

void ForceUpdateRewardPopup::OnPopupClose() {
    ApplicationServices().AnalyticsService().Helper().UpdateRewardPopupClose();
}

NewLevelsPopup::NewLevelsPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NEW_LEVELS) {}

void NewLevelsPopup::OnPopupShown() {
    IAnalyticsHelper& analytics = ApplicationServices().AnalyticsService().Helper();
    analytics.NewLevelsInfoPopup("new_levels_displayed");
    // The handlers outlive this call, so each takes its own copy of answer. The captured analytics
    // refers to the helper itself, not to the local name.
    const auto answer = [this, &analytics](std::string_view name) {
        analytics.NewLevelsInfoPopup(name);
        Close();
    };
    AddOnClickEvent(Component().close, [answer] { answer("close"); });
    AddOnClickEvent(Component().noButton, [answer] { answer("not_now_clicked"); });
    AddOnClickEvent(Component().yesButton, [this, answer] {
        answer("update_clicked");
        Services<StartupViewServices>().ReviewService().ShowMarketPage();
    });
}

NewUpdatePopup::NewUpdatePopup(ICarViews& views, NewUpdatePopupData data)
    : Popup(views, kPrefab, PopupType::NEW_UPDATE), data_(std::move(data)) {
    // The back key answers as the close button does, where there is one.
    if (data_.showXButton) status_ = UpdatePopupCloseStatus::Rejected;
}

void NewUpdatePopup::OnPopupShown() {
    // Measures from showing to hiding, which is the time the player takes to decide.
    confirming_.emplace(ApplicationServices().Process().Measurements(), kConfirmationMeasurement,
                        ApplicationServices().Life());
    SetLockit(Component().description, "SplashScreen_Download_Description",
              {{"data", Megabytes(data_.bytesToDownload)}});
    Component().close->GetNode().SetActive(data_.showXButton);
    AddOnClickEvent(Component().okButton, [this] { Answer(UpdatePopupCloseStatus::Accepted); });
    AddOnClickEvent(Component().close, [this] { Answer(UpdatePopupCloseStatus::Rejected); });
    ApplicationServices().AnalyticsService().Helper().AssetUpdate().Displayed();
}

void NewUpdatePopup::Answer(UpdatePopupCloseStatus status) {
    // Must be set before Close, because OnPopupHidden passes status_ to the callback.
    status_ = status;
    ApplicationServices().AnalyticsService().Helper().AssetUpdate().Clicked();
    Close();
}

void NewUpdatePopup::OnPopupHidden() {
    // The measurement ends before the callback runs, so work started by the callback is not
    // counted. If no button was tapped, status_ still has its initial value: Rejected with a close
    // button, Accepted without one.
    confirming_.reset();
    CallIfSet(data_.onClose, status_);
}

}  // namespace Vantor
