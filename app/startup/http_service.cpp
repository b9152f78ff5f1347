/*
 * Carries one request to the game's servers and back: `Exchange` checks the connection, `Transmit`
 * sends, and `TakeIn` lets the request read its answer before the caller's success handler runs.
 */
#include "app/startup/http_service.h"

#include "app/common/model/game_config.h"
#include "app/foundation/contracts/i_application.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/startup/report_failure.h"

namespace Vantor {

namespace {

// Handed to the error handler when the device is offline and nothing was sent; a server's own 404
// arrives as the same number.
constexpr int kNoConnection = 404;

}  // namespace

std::string UrlBuilderService::CreateURL(const IHttpRequest& request) const {
    return request.CreatePath(config_, app_.Version());
}

Task<> HttpService::Exchange(LifetimeRef lifetime, std::shared_ptr<IHttpRequest> request,
                             std::function<void()> onSuccess, OnError onError) {
    if (!peers_.app.InternetReachable()) {
        // Without a handler, being offline ends quietly, with no report.
        if (onError) onError(kNoConnection);
        co_return;
    }
    RequestResponse response = co_await Transmit(lifetime, *request);
    if (response.succeed && TakeIn(*request, std::move(response.body))) {
        onSuccess();
    } else if (onError) {
        // A 2xx code here means that the answer came but could not be read; 0 means that no whole
        // answer came.
        onError(response.code);
    } else {
        ReportFailure(*peers_.framework, lifetime_, HttpException(*request).what());
    }
}

Task<RequestResponse> HttpService::Transmit(LifetimeRef lifetime, const IHttpRequest& request) const {
    IWwwService& www = peers_.www;
    WebTarget target{peers_.urls.CreateURL(request), request.Headers(peers_.config), request.Name(),
                     request.MaxAnswerBytes()};
    if (request.ActsForThePlayer())
        target.headers.emplace_back("X-Device-Token", peers_.framework->Profile().DeviceToken());
    // A form goes before a JSON body if a request offers both; with neither it is sent as a GET.
    if (auto form = request.PostData()) return www.SendPostRequest(lifetime, target, std::move(*form));
    if (auto json = request.Body()) return www.SendJsonPostRequest(lifetime, target, std::move(*json));
    return www.SendGetRequest(lifetime, target);
}

bool HttpService::TakeIn(IHttpRequest& request, std::string body) const {
    try {
        request.OnSuccess(std::move(body));
        return true;
    } catch (...) {
        ReportException(*peers_.framework, lifetime_, "The answer to " + request.Name() + " cannot be read");
        return false;
    }
}

}  // namespace Vantor
