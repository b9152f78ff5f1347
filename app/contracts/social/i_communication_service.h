#pragma once

#include <memory>

#include "app/contracts/primitives.h"
#include "app/model/social/communication.h"

namespace Vantor {

/// One scheduled piece of news.
struct CommunicationEntity {
    std::shared_ptr<CommunicationModel> model;
    std::shared_ptr<CommunicationCalendar> calendar;
    int impressionCount = 0;  ///< how often it has been shown at start-up
};

/// News for the player.
class ICommunicationService {
public:
    virtual ~ICommunicationService() = default;

    /// Null when there is none.
    virtual std::shared_ptr<const CommunicationEntity> SelectedEntity() const = 0;
    /// One is selected, and its pictures are at hand.
    virtual bool CanBeShown() const = 0;
    /// Does nothing unless `CanBeShown`.
    virtual void ShowPopupOnMap() = 0;
};

}  // namespace Vantor
