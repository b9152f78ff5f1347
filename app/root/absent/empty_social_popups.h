/*
 * Keeps social flows moving without popups: login, failure and request popups answer their close
 * callback, while the message centre, communication and account-deletion popups return null.
 */
#pragma once

#include "app/contracts/views/i_social_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

class EmptySocialPopups final : public ISocialPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    bool HasLifeRequests() const override { return false; }
    // The action type is ignored; the caller learns only that the popup closed.
    PopupPtr ShowFbLoginPopup(Callback onClose, OpenActionType) override { return Answer(onClose); }
    // Unlike its neighbours, this one leaves its callback uncalled, so no log-out is reported to
    // the caller.
    PopupPtr ShowFacebookLogOut(Callback) override { return nullptr; }
    PopupPtr ShowFacebookFail(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowAppleFail(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowMessageCenter() override { return nullptr; }
    PopupPtr ShowRequestAsk(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowCommunicationPopup(const CommunicationEntity&) override { return nullptr; }
    PopupPtr ShowAccountDeletionInitialPopup() override { return nullptr; }
    PopupPtr ShowAccountDeletionConfirmationPopup() override { return nullptr; }
    PopupPtr ShowAccountDeletionRequestConfirmedPopup() override { return nullptr; }
    PopupPtr ShowAccountDeletionOfflineWarningPopup() override { return nullptr; }
};

}  // namespace Vantor
