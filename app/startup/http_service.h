#pragma once

#include <stdexcept>

#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_http_service.h"

namespace Vantor {

struct HttpException : std::runtime_error {
    explicit HttpException(const IHttpRequest& request)
        : std::runtime_error("Request of type Vantor." + request.Name() + " cannot proceed!") {}
};

/// The whole address of a request to the game's own servers.
class UrlBuilderService final {
public:
    explicit UrlBuilderService(const IApplicationServices& services) : services_(services) {}

    std::string CreateURL(const IHttpRequest& request) const;

private:
    const IApplicationServices& services_;
};

class HttpService final : public IHttpService {
public:
    explicit HttpService(IApplicationServices& services) : services_(services) {}

private:
    Task<> Exchange(LifetimeRef lifetime, std::shared_ptr<IHttpRequest> request, std::function<void()> onSuccess,
                    OnError onError) override;
    Task<RequestResponse> Transmit(LifetimeRef lifetime, const IHttpRequest& request) const;
    bool TakeIn(IHttpRequest& request, std::string body) const;

    IApplicationServices& services_;
};

}  // namespace Vantor
