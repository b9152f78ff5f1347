#pragma once

#include <exception>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ZFramework;

/// Logs a failure that the game survives, and hands it to the crash reporter as soon as that has started, while
/// `lifetime` lasts.
void ReportFailure(ZFramework& framework, LifetimeRef lifetime, const std::string& message);

/// The same, as "context: what was thrown".
void ReportException(ZFramework& framework, LifetimeRef lifetime, const std::string& context,
                     const std::exception_ptr& error = std::current_exception());

}  // namespace Vantor
