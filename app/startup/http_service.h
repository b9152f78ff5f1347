#pragma once

#include <stdexcept>

#include "app/common/contracts/service_slots.h"
#include "app/startup/contracts/i_http_service.h"

namespace Vantor {

struct GameConfig;
class IApplication;
class IWwwService;
class ZFramework;

struct HttpException : std::runtime_error {
    explicit HttpException(const IHttpRequest& request)
        : std::runtime_error("Request of type Vantor." + request.Name() + " cannot proceed!") {}
};

/// The whole address of a request to the game's own servers.
class UrlBuilderService final {
public:
    /// The address names the version of the app.
    UrlBuilderService(const GameConfig& config, const IApplication& app) : config_(config), app_(app) {}

    std::string CreateURL(const IHttpRequest& request) const;

private:
    const GameConfig& config_;
    const IApplication& app_;
};

class HttpService final : public IHttpService {
public:
    struct Peers {
        const GameConfig& config;
        IApplication& app;
        IWwwService& www;
        const UrlBuilderService& urls;
        /// The process's, for the device's token and the crash reporter.
        Late<ZFramework> framework;
    };

    /// A failure that nobody handles is reported while `lifetime` lasts.
    HttpService(LifetimeRef lifetime, Peers peers) : lifetime_(lifetime), peers_(peers) {}

private:
    Task<> Exchange(LifetimeRef lifetime, std::shared_ptr<IHttpRequest> request, std::function<void()> onSuccess,
                    OnError onError) override;
    Task<RequestResponse> Transmit(LifetimeRef lifetime, const IHttpRequest& request) const;
    bool TakeIn(IHttpRequest& request, std::string body) const;

    LifetimeRef lifetime_;
    Peers peers_;
};

}  // namespace Vantor
