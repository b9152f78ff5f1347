/*
 * Drives the request service, together with the Facebook and social services, against a scripted
 * network to check how asks for lives and the replies to them are sent, accepted, deleted and
 * expired. Queries and app requests leave their answers in a queue, so a test can look at the
 * state before it lets them through. Accepting runs in a fixed order: one app request to the
 * askers, then the lives and the deletions. The request list, the taken ids and the lives are the
 * state that these steps share.
 */
#include <deque>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/foundation/event_service.h"
#include "app/foundation/time_service.h"
#include "app/play/contracts/i_life_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/creation.h"
#include "app/social/facebook_service.h"
#include "app/social/friend_service.h"
#include "app/social/request_service.h"
#include "app/social/social_service.h"
#include "app/startup/translation_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/model/game_state.h"
#include "tests/app/support/analytics_services.h"
#include "tests/app/support/economy_services.h"
#include "tests/app/support/test_framework.h"

namespace Vantor {
namespace {

// 86,400 seconds times 1000: Now() and the creation times are in milliseconds, while the driver's
// SkipTime takes seconds.
constexpr std::int64_t kDayMs = 86'400'000;

// Holds every answer until the test lets them through, as the network answers in a later frame.
struct Network final : IFacebookWrapper {
    struct AppRequestSent {
        std::vector<std::string> to;
        std::optional<std::string> data;
    };
    std::vector<AppRequestSent> sent;
    std::vector<std::string> deleted;
    // Holds whole queries such as requests/3, not bare ids, in the same form as deleted.
    std::set<std::string> failingDeletes;
    SocialResult appRequestAnswer{.error = std::nullopt, .rawResult = R"({"to":["b"],"request":"9"})"};
    std::string requestsPage = R"({"data":[]})";
    std::deque<std::function<void()>> pending;

    bool IsInitialized() const override { return true; }
    void Init(LifetimeRef, std::function<void()> done) override { done(); }
    bool IsLoggedIn() const override { return true; }
    std::string PlayerId() const override { return "me"; }
    std::string AccessToken() const override { return "token"; }
    std::int64_t AcccessTokenExpirationTime() const override { return 0; }
    void ActivateApp() override {}
    void LogOut() override {}
    void LogInWithReadPermissions(LifetimeRef, std::vector<std::string>, ResultHandler<SocialResult>) override {}
    void RefreshCurrentAccessToken(LifetimeRef, ResultHandler<SocialResult>) override {}
    void Api(LifetimeRef, std::string query, HttpMethod method, ResultHandler<SocialResult> done,
             std::optional<std::string>) override {
        // Every GET gets the same page, whatever its query, and the page is read when the answer
        // runs. Any other method is recorded as a deletion.
        if (method == HttpMethod::GET) {
            return pending.push_back([this, done] { done({.error = std::nullopt, .rawResult = requestsPage}); });
        }
        deleted.push_back(query);
        // Settled when the deletion is asked for, so changing failingDeletes later does not touch
        // answers already in the queue.
        const bool fails = failingDeletes.contains(query);
        pending.push_back([done, fails] {
            done(fails ? SocialResult{.error = "no such request"}
                       : SocialResult{.error = std::nullopt, .rawResult = R"({"success":true})"});
        });
    }
    void AppRequest(LifetimeRef, const std::string&, const std::vector<std::string>& to,
                    const std::optional<std::string>& data, const std::string&,
                    ResultHandler<SocialResult> done) override {
        sent.push_back({to, data});
        pending.push_back([this, done] { done(appRequestAnswer); });
    }
    void LogAppEvent(const std::string&, std::optional<float>, const OrderedMap<std::string, std::string>&) override {}
    void LogPurchase(float, const std::string&, const OrderedMap<std::string, std::string>&) override {}

    // Runs until the queue is empty and not just over the answers there at the start, because an
    // answer can make the service call again: the answer to the app request leads to the
    // deletions, which queue their own.
    void AnswerAll() {
        while (!pending.empty()) {
            auto next = std::move(pending.front());
            pending.pop_front();
            next();
        }
    }
};

// Builds a request directly, without the network's JSON. The time is in milliseconds, and the name
// comes from the sender's id, so ann becomes Friend ann.
RequestModel Request(std::string id, std::string from, PlayerRequestType type, std::int64_t created) {
    return {.id = std::move(id),
            .fromPlayerId = from,
            .fromPlayerName = "Friend " + from,
            .creationTime = {created},
            .type = type};
}

// Sets up a new player with one life and registers the services under test, where Facebook needs
// the social service and the request service needs Facebook. The three pointers own nothing.
struct RequestServiceTest : testing::Test {
    RequestServiceTest() {
        AddFramework(services);
        AddEconomyWithNewPlayer(services);
        AddAnalyticsServices(services);
        services.Create<ITranslationService, TranslationService>(services.Platform());
        auto& social = services.Replace<ISocialService, SocialService>(std::vector<ISocialModule*>{});
        auto wrapper = std::make_unique<Network>();
        // Kept before the move below, after which the Facebook service owns the network and the
        // test scripts it through this pointer.
        network = wrapper.get();
        facebook = &services.Replace<ICarFacebookService, CarFacebookService>(
            services.Life(), FacebookPeersOf(services), social, std::move(wrapper));
        requests = &services.Replace<IRequestService, RequestService>(
            services.Life(), services.App(), services.TranslationService(), services.PlayerService(),
            services.AnalyticsService(), services.LocalStorageService(), services.EventService(),
            services.TimeService(), services.GameStateService(), services.LifeService(), services.ZConfigsService(),
            *facebook);
        services.LifeService().SetLifesAndDispatch(1);
    }

    std::int64_t Now() const { return services.TimeService().Time(); }

    // Subscribes before it starts, because with nothing to do the completion can come within the
    // call itself. The result stays None if no completion is reported. The subscription is bound
    // to a local lifetime because its handler writes to a local variable.
    RequestResult AcceptAll() {
        RequestResult completed = RequestResult::None;
        const Lifetime lifetime;
        requests->Helper().OnCompleted().Subscribe(lifetime, [&](RequestResult result) { completed = result; });
        requests->Helper().AcceptAll();
        network->AnswerAll();
        return completed;
    }

    // Declared before services, which is built on its process; members are destroyed in reverse,
    // so the process outlives the services.
    TestProcess app;
    TestServices services{app.process};
    Network* network = nullptr;
    CarFacebookService* facebook = nullptr;
    RequestService* requests = nullptr;
};

// A reply's life is granted and saved before its request is deleted, so that a kill in between loses nothing; a
// request whose deletion failed stays on offer, and taking it again only deletes it.
TEST_F(RequestServiceTest, AcceptAllRepliesToTheAskersAtOnceAndGrantsALifePerReplyOnceBeforeItsDeletion) {
    struct Case {
        std::set<std::string> failingDeletes;
        RequestResult result;
        std::vector<std::string> left;
    };
    for (const auto& [failing, result, left] : {
             Case{{}, RequestResult::Success, {}},
             // A failure early or last: the others are gone all the same, and the failed one stays on offer.
             Case{{"requests/3"}, RequestResult::Error, {"3"}},
             Case{{"requests/5"}, RequestResult::Error, {"5"}},
             Case{{"requests/1"}, RequestResult::Error, {"1"}},
         }) {
        network->failingDeletes = failing;
        network->sent.clear();
        network->deleted.clear();
        services.LifeService().SetLifesAndDispatch(1);
        // Two asks and three replies: ann and bob are answered together by one app request, and
        // cy, dee and eve bring a life each, 1 + 3 = 4, whichever deletion fails.
        requests->SetRequests({Request("1", "ann", PlayerRequestType::HEART_ASK, Now()),
                               Request("2", "bob", PlayerRequestType::HEART_ASK, Now()),
                               Request("3", "cy", PlayerRequestType::HEART_ASK_REPLY, Now()),
                               Request("4", "dee", PlayerRequestType::HEART_ASK_REPLY, Now()),
                               Request("5", "eve", PlayerRequestType::HEART_ASK_REPLY, Now())});
        // The ids repeat from round to round, and a reply still remembered as taken from the round
        // before would bring no life.
        services.GameStateService().GameState().takenRequests.clear();

        EXPECT_EQ(AcceptAll(), result);
        ASSERT_EQ(network->sent.size(), 1U);
        EXPECT_THAT(network->sent[0].to, testing::ElementsAre("ann", "bob"));
        EXPECT_EQ(network->sent[0].data, "HEART_ASK_REPLY");
        // One failure does not stop the others: all five deletions are asked for.
        EXPECT_EQ(network->deleted.size(), 5U);
        EXPECT_EQ(services.LifeService().Lifes(), 4);
        std::vector<std::string> remaining;
        for (const RequestModel& request : requests->Requests()) remaining.push_back(request.id);
        EXPECT_EQ(remaining, left);
        // Only the reply that is still to be deleted is remembered as taken.
        const bool replyLeft = !left.empty() && left[0] != "1";
        // Request 1 is an ask, which brings no life, so nothing is remembered when its deletion
        // fails.
        EXPECT_EQ(services.GameStateService().GameState().takenRequests, replyLeft ? left : std::vector<std::string>{});
        // The second pass meets just what failed before; for request 3 that is a deletion alone,
        // and the lives stay at 4.
        network->failingDeletes.clear();
        EXPECT_EQ(AcceptAll(), RequestResult::Success);
        EXPECT_EQ(services.LifeService().Lifes(), 4) << "no second life";
        EXPECT_TRUE(requests->Requests().empty());
    }
}

TEST_F(RequestServiceTest, AcceptAllWithoutAsksOrRequestsOrWithAFailedReply) {
    // Nothing there: done at once, with nothing sent or granted.
    EXPECT_EQ(AcceptAll(), RequestResult::Success);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(services.LifeService().Lifes(), 1);

    // Replies only: no app request, straight to the deletions; the lives stop at the maximum.
    std::vector<RequestModel> replies;
    replies.reserve(8);
    for (int i = 0; i < 8; ++i) {
        replies.push_back(
            Request(std::to_string(i), "f" + std::to_string(i), PlayerRequestType::HEART_ASK_REPLY, Now()));
    }
    // Eight replies on top of one life would make 9 without the limit.
    requests->SetRequests(replies);
    EXPECT_EQ(AcceptAll(), RequestResult::Success);
    EXPECT_TRUE(network->sent.empty());
    EXPECT_EQ(services.LifeService().Lifes(), services.LifeService().MaxLifes());

    // A reply that fails deletes nothing and grants nothing.
    services.LifeService().SetLifesAndDispatch(1);
    network->deleted.clear();
    network->appRequestAnswer = {.error = "offline"};
    requests->SetRequests({Request("1", "ann", PlayerRequestType::HEART_ASK, Now()),
                           Request("2", "bob", PlayerRequestType::HEART_ASK_REPLY, Now())});
    // The app request comes first, so its error ends the whole run: the reply from bob, which
    // needed no answer, is neither deleted nor turned into a life and stays on the list.
    EXPECT_EQ(AcceptAll(), RequestResult::Error);
    EXPECT_TRUE(network->deleted.empty());
    EXPECT_EQ(requests->RequestsCount(), 2);
    EXPECT_EQ(services.LifeService().Lifes(), 1);
}

TEST_F(RequestServiceTest, AnAskKeepsItsFriendsOutOfTheOfferUntilItCloses) {
    std::vector<RequestResult> results;
    const Lifetime lifetime;
    requests->OnAskForRequestsSent().Subscribe(lifetime, [&](RequestResult result) { results.push_back(result); });

    // Answers without "to", with an error or cancelled record nothing.
    for (const SocialResult& answer :
         {SocialResult{.error = std::nullopt, .rawResult = "{}"}, SocialResult{.error = "offline"},
          SocialResult{.error = std::nullopt, .rawResult = "", .cancelled = true}}) {
        network->appRequestAnswer = answer;
        requests->SendAskFor("m", "t", {"ann"});
        network->AnswerAll();
    }
    // A good answer that names nobody counts as Empty, an error text as Error and the cancelled
    // flag as Cancel.
    EXPECT_THAT(results, testing::ElementsAre(RequestResult::Empty, RequestResult::Error, RequestResult::Cancel));
    EXPECT_TRUE(requests->SentRequests().idToExpireTime.empty());
    EXPECT_FALSE(services.LocalStorageService().DoesExist<SentRequestsModel>());

    network->appRequestAnswer = {.error = std::nullopt, .rawResult = R"({"to":["ann","bob"]})"};
    requests->SendAskFor("m", "t", {"ann", "bob"});
    network->AnswerAll();
    EXPECT_EQ(network->sent.back().data, "HEART_ASK");
    const std::int64_t firstExpiry = requests->SentRequests().idToExpireTime.At("ann");
    EXPECT_EQ(firstExpiry, Now() + kDayMs);

    FriendService friends(std::make_unique<FakeFriendsProvider>(
        services.LocalStorageService(), services.Platform().Clock(), services.GameStateService()));
    for (const char* id : {"ann", "bob", "cy"}) friends.Verify(id, 3, "", id);
    const auto ids = [&] {
        std::vector<std::string> result;
        for (const Friend& person : friends.GetRequestableFriends(requests->SentRequests())) {
            result.push_back(person.playerId);
        }
        return result;
    };
    EXPECT_THAT(ids(), testing::ElementsAre("cy"));

    // Asking again moves the expiry on; the record outlives a restart.
    app.driver.SkipTime(60);
    // The scripted answer still names ann and bob, but ann alone is asked this time, so bob's
    // expiry must not move on with ann's.
    requests->SendAskFor("m", "t", {"ann"});
    network->AnswerAll();
    EXPECT_GT(requests->SentRequests().idToExpireTime.At("ann"), firstExpiry);
    // A second service over the same local storage stands for the restart. It finds two entries,
    // not three, because asking ann again replaced the first entry.
    RequestService restarted(services.Life(), services.App(), services.TranslationService(), services.PlayerService(),
                             services.AnalyticsService(), services.LocalStorageService(), services.EventService(),
                             services.TimeService(), services.GameStateService(), services.LifeService(),
                             services.ZConfigsService(), *facebook);
    EXPECT_EQ(restarted.SentRequests().idToExpireTime.size(), 2U);

    // A day later bob's ask has closed, ann's not yet.
    app.driver.SkipTime(kDayMs / 1000.0 - 30);
    // 60 s and 86,370 s make 86,430 s since the first ask: bob's day of 86,400 s ended 30 s ago,
    // while ann's, counted from the second ask, ends at 86,460 s.
    requests->DeleteExpiredRequests();
    EXPECT_THAT(ids(), testing::ElementsAre("bob", "cy"));
}

TEST_F(RequestServiceTest, DeletingWhatIsGoneSucceedsAtOnceAndASignOutEmptiesTheList) {
    int changes = 0;
    const Lifetime lifetime;
    requests->OnRequestsCountChange().Subscribe(lifetime, [&] { ++changes; });
    const RequestModel ask = Request("1", "ann", PlayerRequestType::HEART_ASK, Now());
    requests->SetRequests({ask});

    std::optional<RequestResult> result;
    // Request 7 was never on the list, so there is nothing to ask the network for, and the result
    // is there without AnswerAll.
    requests->Delete(Request("7", "bob", PlayerRequestType::HEART_ASK, Now()),
                     [&](RequestResult deleted) { result = deleted; });
    EXPECT_EQ(result, RequestResult::Success);
    EXPECT_TRUE(network->deleted.empty());

    network->failingDeletes = {"requests/1"};
    result.reset();
    requests->Delete(ask, [&](RequestResult deleted) { result = deleted; });
    network->AnswerAll();
    EXPECT_EQ(result, RequestResult::Error);
    EXPECT_EQ(requests->RequestsCount(), 1);

    // Set back to zero so that the one change counted below is the sign-out's.
    changes = 0;
    services.EventService().SocialConnectionChange(false);
    EXPECT_EQ(requests->RequestsCount(), 0);
    EXPECT_EQ(changes, 1);
}

TEST_F(RequestServiceTest, TheUpdaterDeletesExpiredRequestsWithoutWaiting) {
    // Writes a time as the page has it: rounded down to whole seconds, so 1,500 ms becomes 1,000
    // ms, and with the last character of the text replaced by the offset +0000.
    const auto created = [](std::int64_t ms) {
        std::string text = DateTime{ms / 1000 * 1000}.ToString();
        return text.substr(0, text.size() - 1) + "+0000";
    };
    const std::int64_t now = Now();
    // An ask of two days has expired and one of a minute has not, while a reply of six days is
    // still kept, so the age allowed depends on the type. The GIFT is neither listed nor deleted.
    // Doubled braces are how fmt writes a single one.
    network->requestsPage = fmt::format(
        R"({{"data":[
        {{"id":"1","data":"HEART_ASK","from":{{"id":"ann","name":"Ann"}},"created_time":"{}"}},
        {{"id":"2","data":"HEART_ASK","from":{{"id":"bob","name":"Bob"}},"created_time":"{}"}},
        {{"id":"3","data":"HEART_ASK_REPLY","from":{{"id":"cy","name":"Cy"}},"created_time":"{}"}},
        {{"id":"4","data":"GIFT","from":{{"id":"dee","name":"Dee"}},"created_time":"{}"}}]}})",
        created(now - 2 * kDayMs), created(now - 60'000), created(now - 6 * kDayMs), created(now - 60'000));
    int succeeded = 0;
    const Lifetime lifetime;
    facebook->RequestUpdater().OnSuccess().Subscribe(lifetime, [&] { ++succeeded; });
    facebook->RequestUpdater().Update();
    // Gives the page's answer alone, so the deletion it causes is still unanswered when success is
    // checked. It runs while still at the front, which works because push_back on a deque keeps
    // references to its elements valid.
    network->pending.front()();
    network->pending.pop_front();
    EXPECT_EQ(succeeded, 1);
    EXPECT_THAT(network->deleted, testing::ElementsAre("requests/1"));
    network->AnswerAll();
    std::vector<std::string> left;
    for (const RequestModel& request : requests->Requests()) left.push_back(request.id);
    EXPECT_THAT(left, testing::ElementsAre("2", "3"));
}

// A kill between the saved life and the deletion leaves the request on the network: met again, it is only deleted.
// A taken id that the network no longer has is forgotten.
TEST_F(RequestServiceTest, TheUpdaterDeletesARequestWhoseLifeWasTakenAndListsTheRest) {
    const std::string created = DateTime{Now() / 1000 * 1000}.ToString();
    network->requestsPage = fmt::format(
        R"({{"data":[
        {{"id":"1","data":"HEART_ASK_REPLY","from":{{"id":"ann","name":"Ann"}},"created_time":"{0}"}},
        {{"id":"2","data":"HEART_ASK_REPLY","from":{{"id":"bob","name":"Bob"}},"created_time":"{0}"}}]}})",
        created.substr(0, created.size() - 1) + "+0000");
    // A reference into the game state, not a copy, so the last check sees what the updater took
    // out.
    std::vector<std::string>& taken = services.GameStateService().GameState().takenRequests;
    // Id 1 is on the page and its life was taken, so it is deleted and not listed. Id 9 is not on
    // the page, so no deletion is asked for it.
    taken = {"1", "9"};
    facebook->RequestUpdater().Update();
    network->AnswerAll();
    std::vector<std::string> listed;
    for (const RequestModel& request : requests->Requests()) listed.push_back(request.id);
    EXPECT_THAT(listed, testing::ElementsAre("2"));
    EXPECT_THAT(network->deleted, testing::ElementsAre("requests/1"));
    EXPECT_TRUE(taken.empty()) << "gone from the network, and so forgotten";
}

}  // namespace
}  // namespace Vantor
