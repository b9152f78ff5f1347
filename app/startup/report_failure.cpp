#include "app/startup/report_failure.h"

#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/z_framework.h"
#include "shared/log.h"

namespace Vantor {

void ReportFailure(const IApplicationServices& services, const std::string& message) {
    Log::Warning(message);
    ZFramework& framework = services.Framework();
    const auto report = [&framework, message] { framework.Crashreport().LogException(std::runtime_error(message)); };
    if (framework.InitFirebase().IsInitialized()) return report();
    framework.InitFirebase().OnInitializationSuccess().Subscribe(services.Life(), report);
}

void ReportException(const IApplicationServices& services, const std::string& context,
                     const std::exception_ptr& error) {
    ReportFailure(services, context + ": " + Log::MessageOf(error));
}

}  // namespace Vantor
