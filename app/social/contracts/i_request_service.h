#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/social/model/request_model.h"
#include "app/state/model/local_records.h"
#include "shared/enum_names.h"

namespace Vantor {

CARPOOL_ENUM(RequestResult, None, Error, Cancel, Empty, Success);

/// Sends a life to every friend who asked, and accepts every life that was sent.
class IRequestHelper {
public:
    virtual ~IRequestHelper() = default;

    /// Ends in one `OnCompleted`, perhaps before it returns: Success only when every request is gone.
    virtual void AcceptAll() = 0;
    virtual Event<RequestResult>& OnCompleted() = 0;
};

/// The life requests that friends have sent, and the asks that the player has sent.
class IRequestService {
public:
    virtual ~IRequestService() = default;

    /// Asks and replies of friends, in the order that the network gave them.
    virtual const std::vector<RequestModel>& Requests() const = 0;
    virtual bool Contains(const std::string& id) const = 0;
    /// The friends asked for lives, until when the ask stays open.
    virtual const SentRequestsModel& SentRequests() const = 0;
    virtual int RequestsCount() const = 0;
    virtual Event<>& OnRequestsCountChange() = 0;
    virtual Event<RequestResult>& OnRepliesSent() = 0;
    virtual Event<RequestResult>& OnAskForRequestsSent() = 0;
    virtual IRequestHelper& Helper() = 0;

    /// Forgets the asks that have closed, so that those friends may be asked again.
    virtual void DeleteExpiredRequests() = 0;
    /// Deletes the request on the network; one that is no longer in the list counts as deleted at once. `onDeleted`
    /// hears this deletion's result.
    virtual void Delete(const RequestModel& request, std::function<void(RequestResult)> onDeleted = {}) = 0;
    virtual void DeleteAll() = 0;
    virtual void SendAskFor(const std::string& message, const std::string& title, std::vector<std::string> to) = 0;
    virtual void SendReply(const std::string& message, const std::string& title, std::vector<std::string> to) = 0;
    virtual void SetRequests(std::vector<RequestModel> requests) = 0;
    /// Grants the life of each reply among them that was not taken before, and saves; before they are deleted.
    virtual void TakeLives(const std::vector<RequestModel>& requests) = 0;
    /// Whether it has outlived its type's lifetime.
    virtual bool IsExpired(const RequestModel& request) const = 0;
};

}  // namespace Vantor
