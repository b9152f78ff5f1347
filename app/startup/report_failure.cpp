/*
 * Logs a failure as a warning and sends it to the crash reporter, at once if Firebase is
 * initialized and otherwise on its success event.
 */
#include "app/startup/report_failure.h"

#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "shared/log.h"

namespace Vantor {

void ReportFailure(ZFramework& framework, LifetimeRef lifetime, const std::string& message) {
    Log::Warning(message);
    // The message is copied, because the callback may run long after the caller's string is gone.
    const auto report = [&framework, message] { framework.Crashreport().LogException(std::runtime_error(message)); };
    if (framework.InitFirebase().IsInitialized()) return report();
    framework.InitFirebase().OnInitializationSuccess().Subscribe(lifetime, report);
}

void ReportException(ZFramework& framework, LifetimeRef lifetime, const std::string& context,
                     const std::exception_ptr& error) {
    ReportFailure(framework, lifetime, context + ": " + Log::MessageOf(error));
}

}  // namespace Vantor
