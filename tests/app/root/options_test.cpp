#include "app/root/options.h"

#include <vector>

#include <gmock/gmock.h>

namespace Vantor {
namespace {

// Without a storage the editor has no board and no settings to show: it says how to start it instead of opening.
TEST(Options, TheEditorIsNotStartedOfflineAndTheDesignerIsToldHow) {
    const struct {
        std::vector<const char*> arguments;
        bool withEditor;
        std::optional<int> exitCode;
    } cases[] = {
        {{"--editor", "--offline"}, true, 2}, {{"--offline", "--editor", "--board-id", "17"}, true, 2},
        {{"--editor"}, true, std::nullopt},   {{"--offline"}, true, std::nullopt},
        {{"--offline"}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<const char*> line{"carpool-dev", "--data-dir", "/nonexistent/carpool"};
        line.insert(line.end(), c.arguments.begin(), c.arguments.end());
        testing::internal::CaptureStderr();
        const Options options = ParseOptions(static_cast<int>(line.size()), line.data(), {}, c.withEditor);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(options.exitCode, c.exitCode) << line.size();
        if (c.exitCode) {
            EXPECT_THAT(said, testing::HasSubstr("leave --offline out"));
            EXPECT_THAT(said, testing::HasSubstr("--server URL"));
        }
    }
}

}  // namespace
}  // namespace Vantor
