/*
 * Gives a test process the framework, starts it on demand and reads back what its analytics and
 * crash reports wrote to files. The framework belongs to the process, while the wrapper and the
 * configs service belong to a container.
 */
#include "tests/app/support/test_framework.h"

#include "app/framework/core/z_configs.h"
#include "app/framework/core/z_initialization_pipeline.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_crashreport_firebase.h"
#include "app/framework/zeb_wrapper.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

ZFramework& AddFramework(ICarServices& services) {
    AppProcess& process = services.Process();
    // After a restart the process still has its framework, and the new container is joined to that
    // one.
    if (process.Find<ZFramework>() == nullptr) process.Create<ZFramework>(process);
    ZFramework& framework = process.Framework();
    // One test covers both services, since they are added together.
    if (services.Find<ZEBWrapper>() == nullptr) {
        services.Create<ZEBWrapper>(services.Life(), framework);
        services.Create<ZConfigsService>(framework.Configs());
    }
    return framework;
}

ZFramework& AddStartedFramework(TestProcess& test, ICarServices& services) {
    ZFramework& framework = AddFramework(services);
    ZInitializationPipeline& pipeline = framework.InitializationPipeline();
    // On a restart the pipeline has already run, so it is not run again and the wait below ends at
    // once.
    if (!pipeline.IsFullyInitialized()) pipeline.RunPipeline();
    test.driver.WaitUntil([&] { return pipeline.IsFullyInitialized(); }, "the framework");
    framework.Analytics().SetGDPRConsent(true);
    framework.PolicyGuard().Initialize();
    return framework;
}

std::vector<std::string> SinkEvents(ZFramework& framework, std::string_view sink) {
    std::vector<std::string> events = framework.Analytics().SinkFile(sink).ReadLines();
    // Each line wraps the event in an object; only its `event` member is kept, as JSON text.
    for (std::string& line : events) line = JsonDocument::Parse(line).Root()["event"].Text();
    return events;
}

std::vector<std::string> CrashReports(ZFramework& framework) {
    std::vector<std::string> messages = framework.Crashreport().File().ReadLines();
    for (std::string& line : messages) line = JsonDocument::Parse(line).Root()["message"].AsString();
    return messages;
}

}  // namespace Vantor
