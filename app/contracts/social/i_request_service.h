#pragma once

#include <vector>

#include "app/contracts/primitives.h"
#include "app/model/social/request_model.h"

namespace Vantor {

/// The life requests that friends have sent.
class IRequestService {
public:
    virtual ~IRequestService() = default;

    virtual int RequestsCount() const = 0;
    virtual void SetRequests(std::vector<RequestModel> requests) = 0;
    virtual Event<>& OnRequestsCountChange() = 0;
};

}  // namespace Vantor
