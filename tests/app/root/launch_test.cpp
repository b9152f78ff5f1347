/*
 * Checks that disabling the engine's logger keeps warnings and errors out of stderr and the error
 * sink while an ErrorWatch still receives the error.
 */
#include "app/root/launch.h"

#include <string>

#include <gmock/gmock.h>

#include "shared/log.h"

namespace Vantor {
namespace {

TEST(EngineLoggerDisabler, SilencesTheLogButNotWhatWatchesItsErrors) {
    // The error sink fails the test if Initialize leaves it in place.
    const Log::Sinks before = Log::SetUp({.warning = nullptr, .error = [](std::string_view) { FAIL(); }});
    std::string watched;
    {
        const Log::ErrorWatch watch([&](std::string_view message) { watched = message; });
        EngineLoggerDisabler::Initialize();
        testing::internal::CaptureStderr();
        Log::Warning("a warning");
        Log::Error("an error");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    Log::SetUp(before);
    EXPECT_EQ(watched, "an error");
}

}  // namespace
}  // namespace Vantor
