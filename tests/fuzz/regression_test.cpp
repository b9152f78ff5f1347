#include <gtest/gtest.h>

#include "app/state/model/game_state.h"
#include "shared/storage/json.h"
#include "tests/fuzz/targets/targets.h"
#include "tests/support/folders.h"
#include "tests/support/log_capture.h"

namespace Fuzz {
namespace {

// Each input lies in the folder of its target. Some of them failed only under the sanitizers.
TEST(Regressions, EveryKeptInputIsAcceptedOrRefusedByName) {
    // It outlives the game that the packets target keeps between inputs.
    static const Testing::LogCapture quiet;
    int replayed = 0;
    for (const auto& folder : std::filesystem::directory_iterator(Testing::SourceFolder() / "tests/fuzz/regressions")) {
        const Target target = FindTarget(folder.path().filename().string());
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            EXPECT_NO_THROW(target(Jastrel::Shared::ReadFile(file.path()))) << file.path();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0);
}

// A seed that is refused would leave the fuzzer at the first member that it gets wrong.
TEST(Seeds, TheSavedStateLoads) {
    const std::string text = Jastrel::Shared::ReadFile(Testing::SourceFolder() / "tests/fuzz/saved_state.json");
    EXPECT_EQ(Jastrel::Shared::JSON::Parse<Vantor::GameState>(text).Level(), 3);
}

}  // namespace
}  // namespace Fuzz
