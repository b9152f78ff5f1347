#pragma once

#include "app/contracts/i_application_services.h"
#include "app/contracts/startup/i_www_service.h"

namespace Vantor {

/// Web requests with one time-out and no retries. Each ends in a later frame.
class WwwService final {
public:
    /// May be empty.
    using OnError = std::function<void(const std::string&)>;

    WwwService(IApplicationServices& services, int timeoutMilliseconds)
        : services_(services), timeout_(timeoutMilliseconds) {}

    void LoadText(LifetimeRef lifetime, std::string url, std::function<void(const std::string&)> onLoad,
                  OnError onError);
    /// Gives the decoded picture, for the caller to make a texture of.
    void LoadTexture(LifetimeRef lifetime, std::string url, std::function<void(Bitmap)> onLoad, OnError onError);

    Task<RequestResponse> SendGetRequest(LifetimeRef lifetime, WebTarget target);
    Task<RequestResponse> SendPostRequest(LifetimeRef lifetime, WebTarget target, FormFields postData);
    Task<RequestResponse> SendJsonPostRequest(LifetimeRef lifetime, WebTarget target, std::string json);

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
