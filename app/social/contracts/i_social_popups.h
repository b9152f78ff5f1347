#pragma once

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

enum class OpenActionType;
struct CommunicationEntity;

/// Signing in, messages and deleting the account.
class ISocialPopups {
public:
    virtual ~ISocialPopups() = default;

    /// Whether friends can be asked for lives, and the message center has them; otherwise nothing offers either.
    virtual bool HasLifeRequests() const = 0;

    virtual PopupPtr ShowFbLoginPopup(Callback onClose, OpenActionType openActionType) = 0;
    /// Calls back only when the player has logged out.
    virtual PopupPtr ShowFacebookLogOut(Callback onLogout = {}) = 0;
    virtual PopupPtr ShowFacebookFail(Callback onClose = {}) = 0;
    virtual PopupPtr ShowAppleFail(Callback onClose = {}) = 0;
    virtual PopupPtr ShowMessageCenter() = 0;
    virtual PopupPtr ShowRequestAsk(Callback onClose = {}) = 0;
    virtual PopupPtr ShowCommunicationPopup(const CommunicationEntity& communicationEntity) = 0;
    virtual PopupPtr ShowAccountDeletionInitialPopup() = 0;
    virtual PopupPtr ShowAccountDeletionConfirmationPopup() = 0;
    virtual PopupPtr ShowAccountDeletionRequestConfirmedPopup() = 0;
    virtual PopupPtr ShowAccountDeletionOfflineWarningPopup() = 0;
};

}  // namespace Vantor
