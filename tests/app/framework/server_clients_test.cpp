/*
 * Runs the framework's server modules against a scripted HTTP peer, checking both the result that
 * a call hands back and the request that it sent. A test puts one reply in `answer`, makes a call
 * through Ask or Await, and reads the last recorded request through Sent or SentRevision. Session
 * and time requests get fixed replies, so the device can start before a test has prepared
 * anything. The profile carries its player id and data revision from call to call, so the order of
 * calls inside a test matters.
 */
#include <fmt/format.h>

#include "app/framework/server/z_game_server_league_model.h"
#include "app/framework/server/z_game_server_messaging.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/server/z_kestrel_rage.h"
#include "app/framework/server/z_time_server.h"
#include "app/framework/z_analytics.h"
#include "app/social/model/compensation_message.h"
#include "shared/encoding.h"
#include "tests/app/framework/framework_test.h"
#include "tests/support/log_capture.h"

namespace Vantor {
namespace {

/// A started device, whose server gives the answer that the test has put ready.
struct ServerClientTest : testing::Test, FrameworkDevice {
    // The handler goes in before Start, because starting already asks for a session and the time.
    // It reads `answer` afresh at each request, so a test can change the reply between two calls.
    ServerClientTest() {
        Http().Serve([this](const HttpRequest& request) -> HttpResponse {
            if (request.url.ends_with("/session")) return {200, R"({"playerId":"p1"})"};
            return request.url.ends_with("/time") ? HttpResponse{200, R"({"time":2000000000})"} : answer;
        });
        Start();
    }

    // Puts the arguments between the lifetime and the callback, so it fits only methods that take
    // the callback last. A pointer to a member also loses default arguments. Calls that need
    // either go through Await with a lambda of their own.
    template <class Result, class Client, class Call, class... Arguments>
    Result Ask(HttpResponse given, Client& client, Call call, Arguments... arguments) {
        // The reply stays in place after the call, so a request that is sent again gets the same
        // one.
        answer = std::move(given);
        return Await<Result>([&](LifetimeRef lifetime, auto done) { (client.*call)(lifetime, arguments..., done); });
    }

    DataSetResponse Save(HttpResponse given) {
        return Ask<DataSetResponse>(given, profile, &Profile::SetPrivateData, "mine");
    }
    DataFieldResponse Load(HttpResponse given) {
        return Ask<DataFieldResponse>(given, profile, &Profile::GetPrivateData);
    }
    void Resolve(HttpResponse given) { Ask<ServerResponse>(given, profile, &Profile::MarkConflictsAsResolved); }

    // Gives method, path and body of the last request. Trim removes the space that an empty body
    // leaves at the end, so a GET compares as "GET /path".
    std::string Sent() {
        const HttpRequest& last = Http().Requests().back();
        return std::string(
            Trim(fmt::format("{} {} {}", last.method, ReplaceAll(last.url, "http://server.test", ""), last.body)));
    }
    // The last request must be a write with a JSON body.
    int SentRevision() { return JsonDocument::Parse(Http().Requests().back().body).Root()["revision"].AsInt(); }

    using Profile = ZGameServerProfileModel;
    Profile& profile = framework.Profile();
    HttpResponse answer;
};

TEST_F(ServerClientTest, AWriteNamesTheRevisionThatWasReadWrittenOrResolved) {
    EXPECT_EQ(Load({200, R"({"data":"","revision":0})"}).data, "");
    EXPECT_TRUE(Save({200, R"({"revision":1})"}).IsSuccess());
    EXPECT_EQ(Sent(), R"(PUT /profiles/p1/data {"data":"mine","revision":0})");

    // A conflict leaves the known revision alone: the 1 from the successful write is sent again
    // and again until something newer is accepted.
    EXPECT_EQ(Save({409}).status, ProfileDataEditStatus::Conflict);
    EXPECT_EQ(SentRevision(), 1);
    // No read came after the last successful write, so the revision given by the resolve, 2, is
    // the one that the next write names.
    Resolve({200, R"({"revision":2})"});
    Save({409});
    EXPECT_EQ(SentRevision(), 2);

    // Revision 4 came after the read, so the merge has not seen it.
    EXPECT_EQ(Load({200, R"({"data":"theirs","revision":3})"}).data, "theirs");
    Resolve({200, R"({"revision":4})"});
    EXPECT_EQ(Save({403}).status, ProfileDataEditStatus::InvalidKey);
    EXPECT_EQ(SentRevision(), 3);
}

TEST_F(ServerClientTest, AReadThatReachedNobodyDoesNotCount) {
    answer = {200, R"({"data":"theirs","revision":5})"};
    // The temporary Lifetime is gone at the end of this statement, before the steps below can
    // deliver the reply, so the callback must not run.
    profile.GetPrivateData(Lifetime(), [](const auto&) { FAIL(); });
    driver.Step(2);
    // This reply has a revision but no data and counts as a failed read. Neither 5 nor 6 is kept,
    // so the write below names 0.
    EXPECT_FALSE(Load({200, R"({"revision":6})"}).IsSuccess());
    EXPECT_EQ(Save({200, "<html>"}).status, ProfileDataEditStatus::Failed);
    EXPECT_EQ(SentRevision(), 0);
}

TEST_F(ServerClientTest, RestoringChangesThePlayerOnlyWhenOneIsLinked) {
    // Gives the first player revision 9, so that the 0 in the last write shows that the revision
    // does not follow to another player.
    Save({200, R"({"revision":9})"});
    const auto restore = [&](HttpResponse given) {
        return Ask<ServerResponse>(given, profile, &Profile::RestoreLocalProfile, "1001", NetworkProvider::Facebook);
    };
    EXPECT_EQ(restore({204}).responseCode, 204);
    EXPECT_EQ(Sent(), R"(POST /profiles/restore {"provider":"Facebook","networkId":"1001"})");
    EXPECT_EQ(profile.LocalPlayerID(), "p1");

    // The slash in the id shows that it is escaped when it becomes part of a path: "p/2" is sent
    // as p%2F2.
    EXPECT_TRUE(restore({200, R"({"playerId":"p/2"})"}).IsSuccess());
    EXPECT_EQ(framework.League().LocalPlayerID(), "p/2");
    Save({409});
    EXPECT_EQ(Sent(), R"(PUT /profiles/p%2F2/data {"data":"mine","revision":0})");
}

TEST_F(ServerClientTest, OnlyServerErrorsAreRetriedAndNoSecretIsLogged) {
    Testing::LogCapture log;
    // A 503 is sent three times in all, the first try and two more, while a 404 and a status of 0
    // are sent once.
    for (const auto& [status, sends] : {std::pair{503, 3U}, {404, 1U}, {0, 1U}}) {
        // Starting the device has already recorded requests, so only the difference counts.
        const std::size_t before = Http().Requests().size();
        EXPECT_EQ(Save({status}).responseCode, status);
        EXPECT_EQ(Http().Requests().size() - before, sends);
    }
    const HttpHeaders& headers = Http().Requests().back().headers;
    const std::string token = FindHeader(headers, "X-Device-Token").value();
    EXPECT_EQ(FindHeader(headers, "Authorization"), "secret");
    EXPECT_EQ(FindHeader(Http().Requests()[2].headers, "X-Device-Token"), token);
    EXPECT_EQ(token.size(), 64U);
    // One line for each of the three calls, although they made 3 + 1 + 1 = 5 requests.
    EXPECT_EQ(log.infos.size(), 3U);
    for (const std::string& hidden : Texts{token, "secret", "mine"}) EXPECT_EQ(CountContaining(log.infos, hidden), 0);
}

TEST(ProfileStart, IsRetriedSoonFiveTimesAndThenEveryMinute) {
    FrameworkDevice device;
    // A quarter is exact in binary, so adding up frames brings no rounding error that the cast
    // below could turn from 5 into 4.
    device.driver.Platform().Clock().SetFrameSeconds(0.25F);
    std::vector<int> waits;
    double last = 0;
    // The event also fires for a failed try, which is what makes the waits measurable.
    device.framework.Profile().OnInitialized().Subscribe(device.life, [&](bool) {
        const double now = device.process.Platform().Clock().Seconds();
        waits.push_back(static_cast<int>(now - std::exchange(last, now)));
    });
    device.Start();
    // Seven entries are the first try, five retries 5 seconds apart and one after a minute. The
    // server answers only from then on, so the eighth try, another 60 seconds later, succeeds.
    device.driver.WaitUntil([&] { return waits.size() == 7; });
    device.Http().Serve([](const HttpRequest&) { return HttpResponse{200, R"({"playerId":"p1"})"}; });
    device.driver.WaitUntil([&] { return device.framework.Profile().IsInitialized(); });
    EXPECT_EQ(waits, (std::vector{0, 5, 5, 5, 5, 5, 60, 60}));
}

TEST_F(ServerClientTest, LeagueCallsReadTheirAnswers) {
    ZGameServerLeagueModel& league = framework.League();
    EXPECT_FALSE(Ask<LeagueDataResponse>({404}, league, &ZGameServerLeagueModel::GetLeagueData, "race").data);

    // The flag after the callback keeps this call from going through Ask.
    const auto post = [&](LifetimeRef lifetime, auto done) {
        league.SetPlayerScore(lifetime, "race", 5, 3, done, true);
    };
    answer = {200, "12"};
    EXPECT_EQ(Await<UpdatePlayerScoreResponse>(post).data, 12);
    EXPECT_EQ(Sent(), R"(POST /leagues/league/race/players/p1/addScore {"score":5,"season":3})");
    // For a score, 409 means that the season has ended.
    answer = {409};
    EXPECT_TRUE(Await<UpdatePlayerScoreResponse>(post).IsSeasonOver());

    answer = {200, R"({"list":[{"score":7}]})"};
    const auto bucket = Await<LeaguePlayersResponse>(
        [&](LifetimeRef lifetime, auto done) { league.GetPlayersFromPlayerBucket(lifetime, "race", 0, 50, done, 2); });
    EXPECT_EQ(bucket.data.value().list.at(0).score, 7);
    EXPECT_EQ(Sent(), "GET /leagues/league/race/players/p1/bucket?from=0&count=50&season=2");

    // The value of networkIds is itself JSON text inside a string, so it has to be parsed a second
    // time.
    answer = {200, R"({"playerId":"p1","division":4,"networkIds":"{\"SIWA\":\"a\"}"})"};
    const auto me = Await<LeagueProfileInfoResponse>(
        [&](LifetimeRef lifetime, auto done) { league.GetLeaguePlayerProfile(lifetime, done); });
    EXPECT_EQ(me.data.value().division, 4);
    EXPECT_EQ(me.data.value().networkIds.At(NetworkProvider::SIWA), "a");
}

TEST_F(ServerClientTest, MessagesReachTheLivingReceiverOfTheirType) {
    driver.AllowErrors();
    Texts received;
    Lifetime receiver;
    ZMessagingService& channel = *framework.Messaging().AddChannel("me");
    channel.RegisterReceiver<CompensationMessage>(
        receiver, "Reward",
        [&](const auto& gift, const auto& id) { received.push_back(fmt::format("{}:{}", id, gift.coins)); },
        "$Rewards");
    // Message 1 has a list where a number belongs and message 2 names another subchannel. Neither
    // may keep message 3 from its receiver.
    answer = {200, R"([{"id":"1","type":"Reward","subchannel":"$Rewards","body":{"coins":[]}},
                       {"id":"2","type":"Reward","subchannel":"","body":{"coins":1}},
                       {"id":"3","type":"Reward","subchannel":"$Rewards","body":{"coins":50}}])"};
    const auto pull = [&](LifetimeRef lifetime, auto done) { channel.PullMessages(lifetime, done); };
    EXPECT_TRUE(Await<ServerResponse>(pull).IsSuccess());
    receiver.End();
    // The same three messages come again, but the receiver's lifetime has ended, so "3:50" is
    // recorded once.
    Await<ServerResponse>(pull);
    EXPECT_EQ(received, Texts{"3:50"});
    EXPECT_EQ(framework.Messaging().AddChannel("me"), &channel);

    Ask<ServerResponse>({200, "{}"}, channel, &ZMessagingService::AcknowledgeMessage, "3");
    EXPECT_EQ(Sent(), R"(POST /game/messages/me/ack {"ids":["3"]})");
    EXPECT_EQ(FindHeader(Http().Requests().back().headers, "X-Device-Token"), profile.DeviceToken());
}

TEST_F(ServerClientTest, ACachedFeatureIsUsedOnlyWhenTheServerConfirmsIt) {
    framework.AnalyticsVDA().ResetUserIdAndReInit("u 1");
    ZKestrelRage& remote = framework.KestrelRage();
    const std::string features = R"([{"Race":[{},{}]}])";
    // The order matters. The second case stores the text, the next two fail and return nothing,
    // and the 304 returns the stored text, which shows that the failures did not overwrite it.
    const std::pair<HttpResponse, ZKestrelRage::Text> cases[] = {
        {{404}, {}}, {{200, features}, features}, {{200, "<html>"}, {}}, {{}, {}}, {{304}, features}};
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(Ask<ZKestrelRage::Text>(given, remote, &ZKestrelRage::FetchAllFeatureConfigs), expected);
    }
    EXPECT_TRUE(Sent().starts_with("GET /features/carpool/u%201/4/configs?platformName=googlePlay&gameVersion="));
    // The tag is the SHA-256 of the stored text, in the quotes that HTTP requires around an entity
    // tag.
    EXPECT_EQ(FindHeader(Http().Requests().back().headers, "If-None-Match"), '"' + GetSha256Hash(features) + '"');

    using Identifiers = std::optional<ZKestrelRage::FeatureIdentifiers>;
    const auto fetch = &ZKestrelRage::FetchAllFeatureIdentifiers;
    // 5000000000 does not fit into 32 bits, so identifiers must be read as wider numbers.
    EXPECT_EQ(Ask<Identifiers>({200, R"({"Race":[1,5000000000]})"}, remote, fetch).value().At("Race").at(1),
              5000000000);
    EXPECT_FALSE(Ask<Identifiers>({200, "[1]"}, remote, fetch));
}

TEST_F(ServerClientTest, TheServersTimeIgnoresTheDevicesCalendar) {
    // The calendar is moved after the server's time was taken at the start. Only the time that has
    // passed may count: 2000000000 + 100.5 gives 2000000100, with the half second dropped.
    driver.Platform().Clock().SetUtcMilliseconds(0);
    driver.SkipTime(100.5);
    const ZTimeServer::Time time = framework.TimeServer().GetSecureTime();
    EXPECT_TRUE(time.isSecure);
    EXPECT_EQ(time.seconds, 2'000'000'100);
}

}  // namespace
}  // namespace Vantor
