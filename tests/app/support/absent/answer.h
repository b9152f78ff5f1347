#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// Calls back at once, unless the caller has gone or gave no callback.
template <class Callback, class... Arguments>
void AnswerNow(const LifetimeRef& lifetime, const Callback& callback, const Arguments&... arguments) {
    if (callback && lifetime.Alive()) callback(arguments...);
}

}  // namespace Vantor
