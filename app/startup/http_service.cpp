#include "app/startup/http_service.h"

#include "app/foundation/contracts/i_application.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/startup/report_failure.h"

namespace Vantor {

namespace {

constexpr int kNoConnection = 404;

}  // namespace

std::string UrlBuilderService::CreateURL(const IHttpRequest& request) const {
    return request.CreatePath(services_.GameConfig(), services_.App().Version());
}

Task<> HttpService::Exchange(LifetimeRef lifetime, std::shared_ptr<IHttpRequest> request,
                             std::function<void()> onSuccess, OnError onError) {
    if (!services_.App().InternetReachable()) {
        if (onError) onError(kNoConnection);
        co_return;
    }
    RequestResponse response = co_await Transmit(lifetime, *request);
    if (response.succeed && TakeIn(*request, std::move(response.body))) {
        onSuccess();
    } else if (onError) {
        onError(response.code);
    } else {
        ReportFailure(services_, HttpException(*request).what());
    }
}

Task<RequestResponse> HttpService::Transmit(LifetimeRef lifetime, const IHttpRequest& request) const {
    IWwwService& www = services_.WwwService();
    WebTarget target{services_.Get<UrlBuilderService>().CreateURL(request), request.Headers(services_.GameConfig()),
                     request.Name(), request.MaxAnswerBytes()};
    if (request.ActsForThePlayer())
        target.headers.emplace_back("X-Device-Token", services_.Framework().Profile().DeviceToken());
    if (auto form = request.PostData()) return www.SendPostRequest(lifetime, target, std::move(*form));
    if (auto json = request.Body()) return www.SendJsonPostRequest(lifetime, target, std::move(*json));
    return www.SendGetRequest(lifetime, target);
}

bool HttpService::TakeIn(IHttpRequest& request, std::string body) const {
    try {
        request.OnSuccess(std::move(body));
        return true;
    } catch (...) {
        ReportException(services_, "The answer to " + request.Name() + " cannot be read");
        return false;
    }
}

}  // namespace Vantor
