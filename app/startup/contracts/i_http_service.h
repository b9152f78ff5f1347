#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/startup/contracts/i_www_service.h"

namespace Vantor {

struct GameConfig;

/// One exchange with the game's own servers: it knows its address and its body, and keeps its answer.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;

    /// For the log and analytics.
    virtual std::string Name() const = 0;
    virtual std::string CreatePath(const GameConfig& config, std::string_view appVersion) const = 0;
    virtual HttpHeaders Headers(const GameConfig& config) const = 0;
    /// The game server's routes act for the player, so the sender adds the device's token to these.
    virtual bool ActsForThePlayer() const { return false; }

    /// With neither it is a GET; a form wins over JSON text.
    virtual std::optional<FormFields> PostData() const { return std::nullopt; }
    virtual std::optional<std::string> Body() const { return std::nullopt; }
    /// A longer answer is refused. `OnSuccess` reads the answer on the main thread, so only a file that is handed on
    /// to a worker may be large.
    virtual std::size_t MaxAnswerBytes() const { return kSmallAnswerBytes; }

    /// Takes the answer in. Throwing makes the request a failed one.
    virtual void OnSuccess(std::string /*body*/) {}
};

/// Sends the requests of http_requests.h, and hands each back with its answer in it.
class IHttpService {
public:
    /// Gets the status code, which is 404, at once, without a connection. With none, the failure is reported.
    using OnError = std::function<void(int code)>;

    virtual ~IHttpService() = default;

    template <std::derived_from<IHttpRequest> T>
    void Send(LifetimeRef lifetime, T request, std::type_identity_t<std::function<void(T&)>> onSuccess,
              OnError onError) {
        const auto sent = std::make_shared<T>(std::move(request));
        Exchange(
            std::move(lifetime), sent,
            [sent, onSuccess = std::move(onSuccess)] {
                if (onSuccess) onSuccess(*sent);
            },
            std::move(onError));
    }

    /// Nothing when it fails.
    template <std::derived_from<IHttpRequest> T>
    Task<std::optional<T>> SendAsync(LifetimeRef lifetime, T request) {
        const Completion<std::optional<T>> answer(lifetime);
        Send(
            lifetime, std::move(request), [answer](T& answered) { answer.Complete(std::move(answered)); },
            [answer](int) { answer.Complete(std::nullopt); });
        return answer.GetTask();
    }

protected:
    virtual Task<> Exchange(LifetimeRef lifetime, std::shared_ptr<IHttpRequest> request,
                            std::function<void()> onSuccess, OnError onError) = 0;
};

}  // namespace Vantor
