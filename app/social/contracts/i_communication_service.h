#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"
#include "app/social/model/communication.h"

namespace Vantor {

/// One scheduled piece of news.
struct CommunicationEntity {
    std::shared_ptr<CommunicationModel> model;
    std::shared_ptr<CommunicationCalendar> calendar;
};

/// What the call-to-action of a piece of news does.
class IDeeplinkAction {
public:
    virtual ~IDeeplinkAction() = default;
    virtual void HandleDeeplink() = 0;
};

/// News for the player.
class ICommunicationService {
public:
    virtual ~ICommunicationService() = default;

    /// One is selected, and its pictures are at hand.
    virtual bool CanBeShown() const = 0;
    /// "launch" or "map": where the popup on show was opened.
    virtual const std::string& EntryPlacement() const = 0;
    /// Null when there is none.
    virtual std::shared_ptr<const CommunicationEntity> SelectedEntity() const = 0;
    /// Does nothing unless `CanBeShown`.
    virtual void ShowPopupOnMap() = 0;
    /// For the selected news.
    virtual std::unique_ptr<IDeeplinkAction> GetDeeplinkAction() = 0;
};

}  // namespace Vantor
