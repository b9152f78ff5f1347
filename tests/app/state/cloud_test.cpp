/*
 * Plays cloud loads, saves and account links against a profile whose answers the test gives by
 * hand. A call on the state service makes the profile log the request in asked and park it in
 * open; Answer then completes the parked requests in order, and the test compares the log, the
 * state and the reported saves. SignIn restarts the services with a new profile and rewrites the
 * saved player, so the rows of a table do not affect each other. It has to run before profile is
 * used.
 */
#include <deque>

#include "app/framework/server/responses.h"
#include "app/state/game_state/i_cloud_profile.h"
#include "tests/app/state/state_fixture.h"
#include "tests/app/support/absent/empty_social.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

const CloudAnswer kOk{CloudStatus::Success, 200};
// Has the status of a success, yet the link test tells it from kOk by its code: after a restore it
// leads on to remove and add, and after a logout it does not report done.
const CloudAnswer kNotLinked{CloudStatus::Success, 204};
const CloudAnswer kFailed{CloudStatus::Failed, 500};
const CloudAnswer kConflict{CloudStatus::Conflict, 409};
constexpr auto kProvider = NetworkProvider::Facebook;

CloudAnswer Holding(std::string text) {
    return {CloudStatus::Success, 200, std::move(text)};
}

/// Notes each request, and holds it until the test answers.
struct ScriptedProfile final : ICloudProfile {
    bool IsInitialized() const override { return ready; }
    Event<bool>& OnInitialized() override { return onInitialized; }
    std::string LocalPlayerID() const override { return "me"; }
    Task<CloudAnswer> GetPrivateData() override { return Ask("get"); }
    Task<CloudAnswer> SetPrivateData(std::string text) override {
        // Holds the latest text alone, so after a conflict this is the merged state that was sent
        // again.
        sent = std::move(text);
        return Ask("set");
    }
    Task<CloudAnswer> MarkConflictsAsResolved() override { return Ask("resolve"); }
    Task<CloudAnswer> RestoreLocalProfile(std::string id, NetworkProvider) override { return Ask("restore:" + id); }
    Task<CloudAnswer> ForceAddProfileNetwork(std::string id, NetworkProvider) override { return Ask("add:" + id); }
    Task<CloudAnswer> RemoveNetwork(std::string id, NetworkProvider) override { return Ask("remove:" + id); }

    // Ends each entry with a space, which is why the expected logs do too. The task returned stays
    // open until Answer reaches it.
    Task<CloudAnswer> Ask(const std::string& request) {
        asked += request + " ";
        return open.emplace_back(lifetime).GetTask();
    }

    // Completes the oldest open request first. The driver is not stepped between two answers, so a
    // follow-up request must be opened while Complete runs. If none is open, the assertion prints
    // the log and leaves this method, but not the calling test.
    void Answer(const std::vector<CloudAnswer>& answers) {
        for (const CloudAnswer& answer : answers) {
            ASSERT_FALSE(open.empty()) << asked;
            auto request = open.front();
            // Leaves the queue before it completes, because completing it may call Ask, which
            // appends to the same queue.
            open.pop_front();
            request.Complete(answer);
        }
    }

    bool ready = true;
    std::string asked;
    std::string sent;
    Event<bool> onInitialized;
    std::deque<Completion<CloudAnswer>> open;
    Lifetime lifetime;
};

struct SignedIn : EmptySocialService {
    bool IsLoggedIn() const override { return true; }
};

struct Cloud : StateFixture {
    Cloud() { driver.AllowErrors(); }

    /// Ann has saved three levels and 10 coins on this device, and signs in.
    void SignIn() {
        // Restart destroys the former services and the profile they held, so the pointer is set
        // anew here, before the state services are added.
        Restart([this] { profile = &services->Create<ICloudProfile, ScriptedProfile>(); });
        Prefs().SaveEncryptedString("gs", R"({"userId": "ann", "cognitoLastModifiedDate": 50, "stats": {"coins": 10},
                                              "playerProgress": {"scores": [5, 3, -1]}})");
        StartPlayer();
        // Comes last: the load in StartPlayer is over by then, and the logs the tests expect hold
        // no request from it.
        services->Create<ISocialService, SignedIn>();
    }

    // SaveAndSync only schedules the save; stepping the driver lets it reach the profile.
    void Sync() {
        StateService().SaveAndSync();
        driver.Step(2);
    }

    ScriptedProfile* profile = nullptr;
};

// Scores merge level by level to the higher one: 5, 3, -1 with 4, 7 gives 5, 7, -1. The other
// values come from the later date, so coins stay 10 against date 40 and become 99 against date 60.
// A state without a user counts as Ann's, while Bob's replaces hers whole. A failed or damaged
// answer leaves the local state, which is still installed once.
TEST_F(Cloud, ALoadMergesTheSameUserAndAdoptsAnother) {
    const struct {
        CloudAnswer answer;
        std::vector<int> scores;
        int coins;
    } cases[] = {
        {Holding(R"({"cognitoLastModifiedDate": 40, "playerProgress": {"scores": [4, 7]}})"), {5, 7, -1}, 10},
        {Holding(R"({"userId": "ann", "cognitoLastModifiedDate": 60, "stats": {"coins": 99}, "boosts": null,
                     "playerProgress": {"scores": [4, 7, 2, -1]}})"),
         {5, 7, 2, -1},
         99},
        {Holding(R"({"userId": "bob", "playerProgress": {"scores": [1]}})"), {1}, 0},
        {Holding(""), {5, 3, -1}, 10},
        {Holding("{damaged"), {5, 3, -1}, 10},
        {kFailed, {5, 3, -1}, 10},
    };
    for (const auto& c : cases) {
        SignIn();
        int installs = 0;
        // Subscribed after SignIn, so the install made by StartPlayer is not counted.
        StateService().OnGameStateSet().Subscribe(services->Life(), [&] { ++installs; });
        StateService().Load();
        profile->Answer({c.answer});
        EXPECT_EQ(installs, 1) << c.answer.data;
        EXPECT_EQ(State().playerProgress.scores, c.scores) << c.answer.data;
        EXPECT_EQ(State().stats.coins, c.coins) << c.answer.data;
    }
    EXPECT_EQ(Files().Read("CloudGameState.damaged"), "{damaged");
}

// The refused save fetches the cloud's state, merges it, resolves the conflict and sends the
// result: 5, 3, -1 with 9 gives 9, 3, -1. Two sets were sent, but one save is reported.
TEST_F(Cloud, AConflictIsMergedAndSavedAgain) {
    SignIn();
    driver.Platform().Clock().SetUtcOffsetSeconds(3600);
    Sync();
    profile->Answer({kConflict, Holding(R"({"playerProgress": {"scores": [9]}})"), kOk, kOk});
    EXPECT_EQ(profile->asked, "set get resolve set ");
    EXPECT_THAT(saves, ElementsAre(true));
    // Looks at the raw text, since parsing would not tell a null name from one left out.
    EXPECT_THAT(profile->sent, testing::HasSubstr(R"("name":null)"));
    const auto sent = JSON::Parse<GameState>(profile->sent);
    EXPECT_THAT(sent.playerProgress.scores, ElementsAre(9, 3, -1));
    // The date sent is in local time: an offset of 3600 seconds adds 3,600,000 milliseconds to
    // UTC.
    EXPECT_EQ(sent.cognitoLastModifiedDate, driver.Platform().Clock().UtcMilliseconds() + 3'600'000);
}

// A row ends at the answer after which the service must stop, with one failed save reported and no
// request left open. The last row conflicts on three sets in a row, with a successful get and
// resolve after the first two; the third conflict is final.
TEST_F(Cloud, ASaveGivesUpRatherThanOverwriteWhatItCannotMerge) {
    const std::vector<CloudAnswer> cases[] = {
        {kFailed},
        {kConflict, kFailed},
        {kConflict, Holding("{damaged")},
        {kConflict, Holding(R"({"userId": "bob"})")},
        {kConflict, Holding("{}"), kFailed},
        {kConflict, Holding("{}"), kOk, kConflict, Holding("{}"), kOk, kConflict},
    };
    for (const auto& answers : cases) {
        SignIn();
        Sync();
        profile->Answer(answers);
        EXPECT_THAT(saves, ElementsAre(false)) << profile->asked;
        EXPECT_TRUE(profile->open.empty()) << profile->asked;
    }
}

// Both loads are asked for while the link is open, so their two gets must come after its last
// request. After kNotLinked, a login removes the local player "me" and then adds the network even
// if the removal failed; the answer to the add decides whether done is reported.
TEST_F(Cloud, LoadsWaitForALinkHoweverItEnds) {
    const struct {
        bool login;
        std::vector<CloudAnswer> answers;
        const char* asked;
    } cases[] = {
        {true, {kOk}, "restore:fb done get get "},
        {true, {kFailed}, "restore:fb get get "},
        {true, {kNotLinked, kFailed, kOk}, "restore:fb remove:me add:fb done get get "},
        {true, {kNotLinked, kOk, kFailed}, "restore:fb remove:me add:fb get get "},
        {false, {kOk}, "remove:fb done get get "},
        {false, {kNotLinked}, "remove:fb get get "},
    };
    for (const auto& c : cases) {
        SignIn();
        // Both handlers have the same signature, so a member pointer lets logins and logouts share
        // one call.
        const auto request =
            c.login ? &IZEBGameStateProvider::HandleSocialLogin : &IZEBGameStateProvider::HandleSocialLogout;
        (services->ZEBGameStateProvider().*request)("fb", kProvider, [this] { profile->asked += "done "; });
        StateService().Load();
        StateService().Load();
        profile->Answer(c.answers);
        EXPECT_EQ(profile->asked, c.asked);
    }
}

TEST_F(Cloud, AnEarlySignInIsMadeOnceWhenTheProfileIsReady) {
    SignIn();
    profile->ready = false;
    services->ZEBGameStateProvider().HandleSocialLogin("fb", kProvider, [this] { profile->asked += "done "; });
    StateService().Load();
    EXPECT_EQ(profile->asked, "") << "nothing is done before the profile is ready";
    // The assignment sets the flag and passes it to the event. The two false events start nothing,
    // the first true starts the load and the link, and the second true must not start them again.
    for (const bool ready : {false, false, true, true}) profile->onInitialized.Invoke(profile->ready = ready);
    EXPECT_EQ(profile->asked, "get restore:fb ");
    profile->Answer({kOk, kOk});  // the load's, and then the link's
    EXPECT_EQ(profile->asked, "get restore:fb done ");
}

}  // namespace
}  // namespace Vantor
