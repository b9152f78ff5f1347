#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_www_service.h"

namespace Vantor {

class WwwService final : public IWwwService {
public:
    WwwService(IApplicationServices& services, int timeoutMilliseconds)
        : services_(services), timeout_(timeoutMilliseconds) {}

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

    IApplicationServices& services_;
    int timeout_;
};

}  // namespace Vantor
