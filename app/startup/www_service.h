#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/startup/contracts/i_www_service.h"

namespace Engine {
class IPlatform;
}  // namespace Engine

namespace Vantor {

class RxService;
class TimeUtils;
class ZFramework;

class WwwService final : public IWwwService {
public:
    struct Peers {
        /// Sends the requests and decodes the pictures.
        IPlatform& platform;
        RxService& rx;
        TimeUtils& clock;
        /// The process's, which sets how long a request may take and hears of those that take longer.
        Late<ZFramework> framework;
    };

    WwwService(Peers peers, int timeoutMilliseconds) : peers_(peers), timeout_(timeoutMilliseconds) {}

    void LoadText(LifetimeRef lifetime, std::string url, std::function<void(const std::string&)> onLoad,
                  OnError onError) override;
    void LoadTexture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad,
                     OnError onError) override;

    Task<RequestResponse> SendGetRequest(LifetimeRef lifetime, WebTarget target) override;
    Task<RequestResponse> SendPostRequest(LifetimeRef lifetime, WebTarget target, FormFields postData) override;
    Task<RequestResponse> SendJsonPostRequest(LifetimeRef lifetime, WebTarget target, std::string json) override;

private:
    Task<> LoadPicture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad, OnError onError);
    /// Sends it, unless the start has no time left for it.
    Task<HttpResponse> Fetch(LifetimeRef lifetime, HttpRequest request) const;
    Task<RequestResponse> Perform(LifetimeRef lifetime, HttpRequest request, std::string name);
    void ReportTimeout(const std::string& name, std::int64_t elapsed) const;

    Peers peers_;
    int timeout_;
};

}  // namespace Vantor
