/*
 * Steps a headless platform frame by frame to see on which frame a request is answered, and asks a
 * headless window which addresses it opens. The test itself sets the clock's step, the latency and
 * the reachability.
 */
#include "engine/platform/headless/headless_platform.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Headless, AnswersComeOnTheSteppedClock) {
    // With frames of 1 s, a latency of 4 is answered on the fourth frame, and one of 60 runs into
    // the timeout of 10 on the tenth. Without a network the request fails on the first frame,
    // which does not count as a timeout.
    const struct {
        double latency;
        Reachability network;
        int frames;
        int status;
        bool timedOut;
    } cases[] = {
        {0, Reachability::LocalNetwork, 1, 200, false},
        {4, Reachability::LocalNetwork, 4, 200, false},
        {60, Reachability::LocalNetwork, 10, 0, true},
        {0, Reachability::NotReachable, 1, 0, false},
    };
    for (const auto& c : cases) {
        HeadlessPlatform platform;
        const Lifetime lifetime;
        platform.Clock().SetFrameSeconds(1);
        platform.Device().network = c.network;
        platform.Http().SetLatency(c.latency);
        platform.Http().Serve([](const HttpRequest&) { return HttpResponse{200}; });

        const auto task = platform.Http().Fetch(lifetime, {.url = "https://example.org/", .timeoutSeconds = 10});
        for (int frame = 0; frame < c.frames; ++frame) {
            ASSERT_TRUE(task.IsPending());
            platform.BeginFrame();
            platform.DeliverResults();
        }
        EXPECT_EQ(task.Result().status, c.status);
        EXPECT_EQ(task.Result().timedOut, c.timedOut);
    }
}

TEST(Headless, OnlyWebAddressesAreOpened) {
    HeadlessWindow window({1, 1});
    const Lifetime lifetime;
    const auto opens = [&](const char* url) {
        std::optional<bool> told;
        window.OpenUrl(lifetime, url, [&told](bool opened) { told = opened; });
        // Throws if there is no answer yet, so the window has to call back within OpenUrl.
        return told.value();
    };
    for (const char* url : {"file:///etc/passwd", "--help", "https://", "http://a b", "javascript://x", "http:///x"}) {
        EXPECT_FALSE(opens(url)) << url;
    }
    // The scheme is matched whatever its case, and shell characters in the query are no reason to
    // refuse.
    EXPECT_TRUE(opens("HTTPS://example.org/?a=$(b)"));
}

}  // namespace
}  // namespace Engine
