/*
 * Walks the player through asking for the account's deletion in a chain of popups, each reporting
 * to analytics under its own window name. A press only records what comes next and closes its
 * popup; the next step runs from OnPopupHidden, after the popup before it is hidden. Nothing is
 * deleted here: the flow ends by setting isMarkedForDeletion in the game state and saving it, or
 * with an offline warning.
 */
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/common/views/notice_popup.h"
#include "app/foundation/contracts/i_application.h"
#include "app/social/views/social_views.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

constexpr std::string_view kAnalyticsSt1 = "popup";

// st3 tells the windows apart and name is what happened there: keeping the account in the first
// popup sends "popup", "terms_window", "cancel".
void Report(IAnalyticsService& analytics, std::string_view st3, std::string_view name) {
    analytics.Helper().SendAccountDeletionEvent(kAnalyticsSt1, st3, name);
}

/// Offers to keep the account, or to go on to delete it.
class AccountDeletionInitialPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{"AccountDeletionInitialPopup"};
    static constexpr std::string_view kAnalyticsSt3 = "terms_window";

    explicit AccountDeletionInitialPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NONE) {}

private:
    void OnPopupShown() override {
        Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "impression");
        const QuestionReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Keep(); });
        // Yes means keep the account here, the same as the close button, and No goes on towards
        // deletion; in the confirmation popup the two have the opposite roles.
        AddOnClickEvent(parts.yesButton, [this] { Keep(); });
        AddOnClickEvent(parts.noButton, [this] {
            Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "select");
            // Set before Close, because OnPopupHidden reads it to tell this exit from Keep.
            deletionConfirmed_ = true;
            Close();
        });
    }

    void Keep() {
        Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "cancel");
        Close();
    }

    void OnPopupHidden() override {
        // The flag is cleared as it is read, so a later hide without a new press on No opens
        // nothing.
        if (std::exchange(deletionConfirmed_, false)) Views().Popups().Social().ShowAccountDeletionConfirmationPopup();
    }

    bool deletionConfirmed_ = false;
};

/// The last word before the request. The connection is checked at the press: offline, nothing is marked.
class AccountDeletionConfirmationPopup final : public Popup<QuestionReferences> {
public:
    static constexpr PrefabType kPrefab{"AccountDeletionConfirmationPopup"};
    static constexpr std::string_view kAnalyticsSt3 = "are_you_sure_window";

    explicit AccountDeletionConfirmationPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::NONE) {}

private:
    void OnPopupShown() override {
        Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "impression");
        // Starts each showing with no step pending, so Cancel, which sets none, leads nowhere.
        onPopupHiddenAction_ = {};
        const QuestionReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Cancel(); });
        AddOnClickEvent(parts.noButton, [this] { Cancel(); });
        AddOnClickEvent(parts.yesButton, [this] { Confirm(); });
    }

    void Cancel() {
        Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "cancel");
        Close();
    }

    void Confirm() {
        ICarViews& views = Views();
        if (ApplicationServices().App().InternetReachable()) {
            Report(ApplicationServices().AnalyticsService(), kAnalyticsSt3, "confirm");
            // Captures the views and not the popup, so the step uses none of the popup's members
            // when it runs after the hide. The mark is written only then: a game stopped between
            // the press and the hide leaves the state unmarked.
            onPopupHiddenAction_ = [&views] {
                views.Popups().Social().ShowAccountDeletionRequestConfirmedPopup();
                IGameStateService& state = views.ApplicationServices().GameStateService();
                state.GameState().isMarkedForDeletion = true;
                state.Save();
            };
        } else {
            onPopupHiddenAction_ = [&views] { views.Popups().Social().ShowAccountDeletionOfflineWarningPopup(); };
        }
        Close();
    }

    // The step is moved out before it is called, so the member is already empty while the next
    // popup opens, and a second hide cannot repeat it.
    void OnPopupHidden() override { CallIfSet(std::exchange(onPopupHiddenAction_, {})); }

    Callback onPopupHiddenAction_;
};

/// A notice of the flow: its words, an OK that closes, and an impression when shown.
class AccountDeletionNotice final : public Popup<DialogReferences> {
public:
    AccountDeletionNotice(ICarViews& views, const PrefabType& prefab, std::string_view st3)
        : Popup(views, prefab, PopupType::NONE), st3_(st3), notice_(*this, {}) {}

private:
    void OnPopupShown() override {
        notice_.Shown(Component());
        Report(ApplicationServices().AnalyticsService(), st3_, "impression");
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    std::string st3_;
    Notice notice_;
};

constexpr PrefabType kOfflineWarningPrefab{"AccountDeletionOfflineWarningPopup"};
constexpr PrefabType kRequestConfirmedPrefab{"AccountDeletionRequestConfirmedPopup"};

}  // namespace

PopupPtr SocialPopups::ShowAccountDeletionInitialPopup() {
    return views_.Popups().Manager().Create<AccountDeletionInitialPopup>();
}

PopupPtr SocialPopups::ShowAccountDeletionConfirmationPopup() {
    return views_.Popups().Manager().Create<AccountDeletionConfirmationPopup>();
}

PopupPtr SocialPopups::ShowAccountDeletionOfflineWarningPopup() {
    return views_.Popups().Manager().Create<AccountDeletionNotice>(kOfflineWarningPrefab, "no_network_window");
}

PopupPtr SocialPopups::ShowAccountDeletionRequestConfirmedPopup() {
    return views_.Popups().Manager().Create<AccountDeletionNotice>(kRequestConfirmedPrefab, "flow_completed");
}

TemplateBindings AccountDeletionTemplates() {
    // The two notices share a class that has no prefab of its own, so they are bound by their
    // references type and prefab name.
    return {BindingOf<AccountDeletionInitialPopup>(), BindingOf<AccountDeletionConfirmationPopup>(),
            BindingOf<DialogReferences>(kOfflineWarningPrefab.prefab),
            BindingOf<DialogReferences>(kRequestConfirmedPrefab.prefab)};
}

}  // namespace Vantor
