#pragma once

#include <functional>
#include <utility>

#include "app/framework/server/responses.h"
#include "app/liveops/contracts/i_leaderboard_service.h"

namespace Vantor {

/// Turns one answer of the game server into exactly one of the handler's actions. Only a success that carries its
/// data succeeds; every other status fails.
template <class T>
void Execute(const ResponseHandler<T>& handler, const DataResponse<T>& response) {
    if (response.IsSuccess() && response.data) {
        if (handler.onSuccess) handler.onSuccess(*response.data);
    } else if (handler.onFail) {
        handler.onFail();
    }
}

/// `action` runs before the success action the handler had, so that a service can keep the answer before its caller
/// reads it. The last prepended runs first.
template <class T>
void PrependActionToOnSuccess(ResponseHandler<T>& handler, std::function<void(const T&)> action) {
    handler.onSuccess = [action = std::move(action), previous = std::move(handler.onSuccess)](const T& data) {
        if (action) action(data);
        if (previous) previous(data);
    };
}

}  // namespace Vantor
