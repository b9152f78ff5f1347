/*
 * Starts the game against a server in the same process, spoils the replies to one address at a
 * time, and checks that loading still ends with playable content. With puts Spoil between the game
 * and the backend, and kRoutes names the addresses. The refill cost tells which content won: 111
 * is what the device stored, 222 what the server has now. The tests at the end slow down all
 * requests instead.
 */
#include "app/common/contracts/i_car_services.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "tests/journeys/startup/startup_fixture.h"

namespace Vantor {

namespace {

// A new fault needs a case in Spoil and also an entry in the test's loop, which lists the values
// by hand.
CARPOOL_ENUM(Fault, Refused, Silent, ServerError, CutShort, Garbage, PackedGarbage, Oversized);

// Works from the good reply, so that a fault can keep part of it and look believable.
HttpResponse Spoil(HttpResponse good, Fault fault, TestDriver& game) {
    switch (fault) {
        case Fault::Refused: return {.error = "Couldn't connect to server"};
        // The ten seconds pass before the reply is handed back, so the game's clock shows the
        // wait.
        case Fault::Silent: game.SkipTime(10); return {.error = "Timeout was reached", .timedOut = true};
        // The body is intact, so the status alone says that it must not be used.
        case Fault::ServerError: return {.status = 500, .body = good.body};
        // The status claims success and the damage is in the length: a body of 101 bytes keeps its
        // first 50.
        case Fault::CutShort: return {.status = 200, .body = good.body.substr(0, good.body.size() / 2)};
        // The bytes ff and fe never occur in valid UTF-8, so this is neither JSON nor proper text.
        case Fault::Garbage: return {.status = 200, .body = "<html>\xff\xfe Sign in to this network"};
        // Unpacks without an error, so the fault comes to light when the unpacked text is read.
        case Fault::PackedGarbage: return {.status = 200, .body = Compress("<html>")};
        // Still valid JSON, and longer than any request allows.
        case Fault::Oversized: return {.status = 200, .body = good.body + std::string(kContentAnswerBytes, ' ')};
    }
    return good;
}

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores. The part is searched for anywhere in the address.
struct Route {
    const char* name;
    const char* part;  // of the address
    // True where the reply is needed to take over new content, so that spoiling it must leave the
    // stored content in use.
    bool carriesContent;
};

// The question mark in "/configs?" keeps the feature list apart from "/configs/ForceUpdate".
constexpr Route kRoutes[] = {
    {"Versions", "versions.json", true},
    {"Settings", "settings_en_", true},
    {"Boards", "boards.bin", true},
    {"Tests", "tests.json", false},
    {"AbTest", "/abtest/", false},
    {"ForceUpdate", "/configs/ForceUpdate", false},
    {"Identifiers", "/identifiers", false},
    {"Features", "/configs?", false},
    {"Time", "/time", false},
    {"Profile", "/profiles/", false},
    {"League", "/leagues/", false},
};

/// A player with stored content, and a server that has newer.
class BadNetwork : public testing::TestWithParam<Route> {
protected:
    // The first launch puts 111 and a user id on the device. Publishing 222 and the feature
    // afterwards leaves something new to fetch for the launches in the test.
    BadNetwork() {
        folder.Publish(111);
        Launched game(device, backend);
        game.State().userId = "player";
        game.ApplicationServices().GameStateService().Save();
        folder.Publish(222);
        folder.SetFeature("GoldenGrandPrix", kGrandPrixFeature);
    }

    // The handler is kept by the game whose reference it captures. Addresses that do not contain
    // the route's part get the backend's true answer.
    Launched::Prepare With(Fault fault) const {
        return [this, fault](Launched& game) {
            game.AllowErrors();
            game.Platform().Http().Serve([this, fault, &game](const HttpRequest& request) {
                const HttpResponse good = RunningGame::Answer(backend, request);
                return Contains(request.url, GetParam().part) ? Spoil(good, fault, game) : good;
            });
        };
    }

    // Declared before the backend, which is built from this folder's options.
    ServerFolder folder;
    Server::Backend backend{folder.Options()};
    Device device;
};

TEST_P(BadNetwork, LoadingEndsOnWhatTheDeviceHasAndKeepsNothingBad) {
    const Route& route = GetParam();
    for (const Fault fault : {Fault::Refused, Fault::Silent, Fault::ServerError, Fault::CutShort, Fault::Garbage,
                              Fault::PackedGarbage, Fault::Oversized}) {
        SCOPED_TRACE(EnumName(fault));
        if (route.carriesContent) {
            // An empty device has no stored content to fall back on, so the app's own must serve.
            Launched fresh({}, Online(), With(fault));
            EXPECT_EQ(fresh.RefillCost(), BuiltInRefillCost());
            EXPECT_TRUE(fresh.HasFirstLevel());
        }
        Launched game(device, Online(), With(fault));
        // Without a request to this route the fault would never have been applied, and the checks
        // below would pass for nothing.
        ASSERT_GT(game.RequestsFor(route.part), 0);
        EXPECT_EQ(game.Stage(), 2047);
        // For a content route both choices are 111, so nothing else passes. For the others 222 may
        // be taken as well, and as the device is shared by the whole loop, it may be there from an
        // earlier round.
        EXPECT_THAT(game.RefillCost(), testing::AnyOf(111, route.carriesContent ? 111 : 222));
        EXPECT_TRUE(game.HasFirstLevel());
        EXPECT_EQ(game.Services().AbTest().TestId(), -1);
        EXPECT_FALSE(game.Services().Version().StoredForceUpdateConfig());
    }
    // Had a spoiled download been recorded as the new version, this undisturbed launch would see
    // nothing to fetch and stay on 111.
    EXPECT_EQ(Launched(device, backend).RefillCost(), 222);
}

INSTANTIATE_TEST_SUITE_P(Startup, BadNetwork, testing::ValuesIn(kRoutes),
                         [](const auto& route) { return route.param.name; });

TEST(StartupNetwork, ASilentServerCostsTheStartOneTimeOutAndIsTriedAgainAfterwards) {
    Launched game({}, Online(), [](Launched& starting) {
        starting.AllowErrors();
        starting.Platform().Http().SetLatency(3600);
    });
    // Requests that timed out one after another, at ten seconds each as in Spoil, would already
    // pass this limit with the second.
    EXPECT_LE(game.Platform().Clock().Seconds(), 11.0) << "the splash, and one time-out";
    EXPECT_TRUE(game.HasFirstLevel());
    EXPECT_EQ(game.State().Level(), 1);

    const auto profileStarts = game.RequestsFor("/profiles/session");
    game.Platform().Http().SetLatency(0);
    // An error reply is enough here, because the check counts attempts and not successes.
    game.Platform().Http().Serve([](const HttpRequest&) { return HttpResponse{.status = 503}; });
    game.Run(20);
    EXPECT_GT(game.RequestsFor("/profiles/session"), profileStarts);
}

TEST(StartupNetwork, AServerThatNeverAnswersOnlyDelaysTheStart) {
    Launched game({}, Online(), [](Launched& starting) {
        starting.AllowErrors();
        starting.Platform().Http().SetLatency(3600);
    });
    EXPECT_TRUE(game.HasFirstLevel());
    EXPECT_EQ(game.State().Level(), 1);
}

}  // namespace

}  // namespace Vantor
