/*
 * Checks the sign-in side of the social services: the Apple and Facebook modules behind one
 * facade, the player and friends they fill, and the link to the game server that a sign-in owes.
 * The game server's answers wait until a test gives them, while graph calls are answered within
 * the call. The debt is a key in the player preferences, written before the sign-in is answered
 * and removed once the server has linked the id, so it outlasts a service destroyed in between.
 * CreateSocial has to run before a test uses the service pointers.
 */
#include <gmock/gmock.h>

#include "app/foundation/event_service.h"
#include "app/framework/core/z_player_prefs.h"
#include "app/framework/z_auth.h"
#include "app/social/apple_id_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/creation.h"
#include "app/social/facebook_service.h"
#include "app/social/friend_service.h"
#include "app/social/owed_profile_link.h"
#include "app/social/player_services.h"
#include "app/social/social_service.h"
#include "app/startup/translation_service.h"
#include "app/state/contracts/i_zeb_game_state_provider.h"
#include "app/state/model/game_state.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/test_framework.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

// Answers every graph call at once: the player, and then the friends, in one page each.
struct Graph final : IFacebookWrapper {
    std::vector<std::string> queries;
    // Set by the tests themselves: neither a sign-in nor its answer changes it, while LogOut
    // clears it.
    bool loggedIn = false;

    bool IsInitialized() const override { return true; }
    void Init(LifetimeRef, std::function<void()> done) override { done(); }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string PlayerId() const override { return loggedIn ? "f1" : ""; }
    std::string AccessToken() const override { return "token"; }
    std::int64_t AcccessTokenExpirationTime() const override { return 0; }
    void ActivateApp() override {}
    void LogOut() override { loggedIn = false; }
    /// The network keeps a sign-in's answer, which outlives the service that asked, until the test gives it.
    std::shared_ptr<ResultHandler<SocialResult>> signIn = std::make_shared<ResultHandler<SocialResult>>();
    // Moves the handler into the shared slot and leaves the pointer as it is, so a copy of the
    // pointer taken before the sign-in still reaches the handler.
    void LogInWithReadPermissions(LifetimeRef, std::vector<std::string>, ResultHandler<SocialResult> done) override {
        *signIn = std::move(done);
    }
    void RefreshCurrentAccessToken(LifetimeRef, ResultHandler<SocialResult> done) override {
        done({.error = std::nullopt, .rawResult = "token"});
    }
    void Api(LifetimeRef, std::string query, HttpMethod, ResultHandler<SocialResult> done,
             std::optional<std::string>) override {
        // Recorded before the answer, because the answer can lead straight to the next query, and
        // the list has to keep the order of the calls.
        queries.push_back(query);
        done({.error = std::nullopt,
              .rawResult = query.starts_with("/me?") ? R"({"id":"f1","name":"Fay"})" : R"({"data":[]})"});
    }
    void AppRequest(LifetimeRef, const std::string&, const std::vector<std::string>&, const std::optional<std::string>&,
                    const std::string&, ResultHandler<SocialResult>) override {}
    void LogAppEvent(const std::string&, std::optional<float>, const OrderedMap<std::string, std::string>&) override {}
    void LogPurchase(float, const std::string&, const OrderedMap<std::string, std::string>&) override {}

    long FriendLoads() const {
        return std::count_if(queries.begin(), queries.end(),
                             [](const std::string& q) { return q.starts_with("/me/friends"); });
    }
};

// Apple's sign-in, which answers only when the test says.
struct PendingAuth final : AuthService {
    // Registered under the name the Apple wrapper uses, so the wrapper's sign-in ends up here;
    // SignIn returns true and gives no result by itself.
    PendingAuth() : AuthService(std::string(ZebAppleIdWrapper::kServiceName)) {}
    bool SignIn() override { return true; }
    std::string UserId() const override { return {}; }
};

// Remembers what the game asked the game server to link, and answers only when told.
struct Links final : IZEBGameStateProvider {
    std::vector<std::string> linked;
    // The answer at an index belongs to the id at the same index of linked; calling it is the
    // server's word that the link is made.
    std::vector<OnDone> answers;
    void HandleSocialLogin(std::string id, NetworkProvider, OnDone onDone) override {
        linked.push_back(id);
        answers.push_back(std::move(onDone));
    }
    void HandleSocialLogout(std::string, NetworkProvider, OnDone) override {}
};

// The constructor stops short of the social services because some tests have to register their
// sign-in service first. Until CreateSocial has run, the pointers below are null.
struct SocialServicesTest : testing::Test {
    SocialServicesTest() {
        AddFramework(services);
        AddStateWithNewPlayer(services);
        services.Replace<IZEBGameStateProvider, Links>();
        AddAbsentServices(services);
    }

    // The services as the game makes them, over a scripted graph and, for Apple, the framework's sign-in.
    void CreateSocial() {
        // Made with no modules, because the modules themselves need the facade; they are added at
        // the end of this method.
        social = &services.Replace<ISocialService, SocialService>(std::vector<ISocialModule*>{});
        friends = &services.Replace<IFriendService, FriendService>(std::make_unique<FakeFriendsProvider>(
            services.LocalStorageService(), services.Platform().Clock(), services.GameStateService()));
        player = &services.Replace<IPlayerService, PlayerService>(services.Life(), services.PlayerPrefs(),
                                                                  services.EventService(), *social);
        auto wrapper = std::make_unique<Graph>();
        graph = wrapper.get();
        facebook = &services.Replace<ICarFacebookService, CarFacebookService>(
            services.Life(), FacebookPeersOf(services), *social, std::move(wrapper));
        apple = &services.Replace<IAppleIdService, AppleIdService>(
            services.Life(), services.PlayerPrefs(), services.Rx(), services.EventService(), *player,
            services.ZEBGameStateProvider(), *social, std::make_unique<ZebAppleIdWrapper>(services.Framework()));
        social->AddModule(*facebook);
        social->AddModule(*apple);
    }

    ZAuth& Auth() { return services.Framework().Auth(); }
    IPlayerPrefsService& Prefs() { return services.PlayerPrefs(); }

    TestProcess app;
    TestServices services{app.process};
    SocialService* social = nullptr;
    FriendService* friends = nullptr;
    PlayerService* player = nullptr;
    Graph* graph = nullptr;
    CarFacebookService* facebook = nullptr;
    AppleIdService* apple = nullptr;
};

TEST_F(SocialServicesTest, AppleSignsInOnlyWithItsOwnResultAndANonEmptyUser) {
    // A service that answers at once: the result comes before the request returns.
    Auth().Register(std::make_unique<ScriptedAuthService>("sign_in_with_apple", "apple-7"));
    CreateSocial();
    apple->Init();
    int succeeded = 0;
    int failed = 0;
    const Lifetime lifetime;
    // Another service's result is none of Apple's business.
    Auth().OnSignInResult().Invoke("google_play", AuthSignInResult::Success);
    // The scripted service answers inside this call, so the counts are checked with no step of the
    // driver in between.
    apple->Login(lifetime, [&] { ++succeeded; }, [&] { ++failed; }, {});
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(social->IsLoggedIn());
    EXPECT_EQ(social->PlayerId(), "apple-7");
    EXPECT_FALSE(social->CanLogout());
    EXPECT_EQ(Prefs().GetString("userId"), "apple-7");
    auto& links = dynamic_cast<Links&>(services.ZEBGameStateProvider());
    EXPECT_THAT(links.linked, testing::ElementsAre("apple-7"));
    // Owed until the server has linked it, for a start after a kill to make.
    EXPECT_TRUE(Prefs().HasKey(AppleIdService::kLinkOwedKey));
    links.answers.back()();
    EXPECT_FALSE(Prefs().HasKey(AppleIdService::kLinkOwedKey));
}

TEST_F(SocialServicesTest, AppleFailsWithoutAUserAndKeepsAStoredIdAndTheLinkItOwesOnlyWhileItIsThatUsers) {
    CreateSocial();
    // The placeholder service of a machine without Apple's sign-in fails.
    apple->Init();
    int failed = 0;
    const Lifetime lifetime;
    apple->Login(lifetime, {}, [&] { ++failed; }, {});
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(apple->IsLoggedIn());
    EXPECT_FALSE(Prefs().HasKey(AppleIdService::kLinkOwedKey)) << "a failed sign-in owes no link";

    // A start after a sign-in that was stopped before the server linked it: the link is made while the stored id is
    // the framework's user, and otherwise forgotten with the id, even while someone is signed in.
    for (const auto& [stored, user, kept] :
         {std::tuple("apple-7", "apple-8", false), std::tuple("apple-7", "apple-7", true),
          std::tuple("", "apple-7", false)}) {
        // A process and services of its own make each round a fresh start of the game, with
        // nothing left over from the rounds before.
        TestProcess device;
        TestServices next{device.process};
        AddFramework(next);
        next.Framework().Auth().Register(std::make_unique<ScriptedAuthService>("sign_in_with_apple", user));
        // Signed in before the Apple service exists, so the framework already has its user when
        // that service starts and the stored id is compared with it.
        next.Framework().Auth().SignIn("sign_in_with_apple");
        AddStateWithNewPlayer(next);
        auto& links = next.Replace<IZEBGameStateProvider, Links>();
        AddAbsentServices(next);
        // An empty stored id is left out altogether, so that round starts with no userId key.
        if (*stored != '\0') next.PlayerPrefs().SaveString("userId", stored);
        next.PlayerPrefs().SaveString(AppleIdService::kLinkOwedKey, "1");
        auto& facade = next.Replace<ISocialService, SocialService>(std::vector<ISocialModule*>{});
        next.Replace<IPlayerService, PlayerService>(next.Life(), next.PlayerPrefs(), next.EventService(), facade);
        auto& module = next.Replace<IAppleIdService, AppleIdService>(
            next.Life(), next.PlayerPrefs(), next.Rx(), next.EventService(), next.PlayerService(),
            next.ZEBGameStateProvider(), facade, std::make_unique<ZebAppleIdWrapper>(next.Framework()));
        facade.AddModule(module);
        module.Init();
        device.driver.Step(2);
        EXPECT_EQ(module.IsLoggedIn(), kept) << stored << user;
        EXPECT_EQ(next.PlayerPrefs().HasKey("userId"), kept) << stored << user;
        // With apple-7 stored and apple-8 signed in, the id and the debt go and nothing is linked.
        // With apple-7 in both, one link is asked for. With nothing stored, a signed-in apple-7 is
        // not linked either.
        EXPECT_EQ(links.linked, kept ? std::vector<std::string>{stored} : std::vector<std::string>{}) << user;
        // Where the link was asked for, the key stays because the fake server has not answered
        // yet.
        EXPECT_EQ(next.PlayerPrefs().HasKey(AppleIdService::kLinkOwedKey), kept) << stored << user;
        EXPECT_TRUE(facade.IsInitialized());
    }
}

TEST_F(SocialServicesTest, ALinkWhoseOwnerIsGoneBeforeTheServerAnswersStaysOwedForTheNextStart) {
    auto& links = dynamic_cast<Links&>(services.ZEBGameStateProvider());
    auto link = std::make_unique<OwedProfileLink>(Prefs(), "link_owed", NetworkProvider::SIWA);
    link->Owe();
    link->Link(links, "apple-7");
    link.reset();
    // The answer outlives the object it was made for, so it must not reach into it. The key stays,
    // at the cost of asking for the same link a second time.
    links.answers.back()();
    EXPECT_TRUE(Prefs().HasKey("link_owed"));

    // A second object under the same key stands for the next start: it finds the debt in the
    // preferences, asks again, and the key goes with this answer.
    OwedProfileLink again(Prefs(), "link_owed", NetworkProvider::SIWA);
    again.Settle(links, "apple-7");
    links.answers.back()();
    EXPECT_FALSE(Prefs().HasKey("link_owed"));
}

// The provider answers a sign-in after the service that asked is gone, while its caller is still there: nothing of
// the service is called, and the link stays owed for the next start to settle.
TEST_F(SocialServicesTest, ASignInAnsweredAfterItsServiceIsGoneLeavesItsLinkOwed) {
    auto pending = std::make_unique<PendingAuth>();
    AuthService& auth = *pending;
    Auth().Register(std::move(pending));
    CreateSocial();
    // Outlives both services, so it is not the end of the caller's lifetime that holds the late
    // answers back but that of the service.
    const Lifetime caller;

    auto wrapper = std::make_unique<Graph>();
    // Shares the slot of the sign-in handler, because the wrapper itself is destroyed with the
    // service.
    const std::shared_ptr<ResultHandler<SocialResult>> answer = wrapper->signIn;
    auto friendNetwork =
        std::make_unique<CarFacebookService>(services.Life(), FacebookPeersOf(services), *social, std::move(wrapper));
    friendNetwork->Login(caller, {}, {}, {});
    // Login itself writes the debt, before any answer; without it the check after the reset would
    // say nothing.
    ASSERT_TRUE(Prefs().HasKey("fb_link_owed"));
    friendNetwork.reset();
    (*answer)({.cancelled = true});
    EXPECT_TRUE(Prefs().HasKey("fb_link_owed")) << "the friend network's service that went forgot it";

    auto gone = std::make_unique<AppleIdService>(services.Life(), Prefs(), services.Rx(), services.EventService(),
                                                 *player, services.ZEBGameStateProvider(), *social,
                                                 std::make_unique<ZebAppleIdWrapper>(services.Framework()));
    gone->Login(caller, {}, {}, {});
    ASSERT_TRUE(Prefs().HasKey(AppleIdService::kLinkOwedKey));
    gone.reset();
    // Sent under the service's own name, as a result with another name would be ignored and prove
    // nothing.
    auth.OnSignInResult().Invoke(auth.Name(), AuthSignInResult::Cancelled);
    EXPECT_TRUE(Prefs().HasKey(AppleIdService::kLinkOwedKey)) << "Apple's service that went forgot it";
}

TEST_F(SocialServicesTest, ASignOutForgetsTheFriendsAndTheProfileButKeepsAnotherProvidersId) {
    Auth().Register(std::make_unique<ScriptedAuthService>("sign_in_with_apple", "apple-7"));
    CreateSocial();
    apple->Init();
    const Lifetime lifetime;
    apple->Login(lifetime, {}, {}, {});

    graph->loggedIn = true;
    IFacebookUpdater& updater = facebook->Updater();
    updater.Update();
    updater.Update();  // within 300 s: no second load
    EXPECT_EQ(graph->FriendLoads(), 1);
    EXPECT_EQ(player->Player().name, "Fay");
    // The graph's friend page is empty, so a friend is put in by hand for the sign-out to remove.
    friends->Verify("f2", 12, "http://x/2.png", "Gus");

    facebook->LogOut();
    app.driver.Run(0.2F);
    EXPECT_TRUE(friends->GameFriends().empty());
    EXPECT_TRUE(friends->LevelToFriends().empty());
    // Apple is still signed in, so the player keeps that id.
    EXPECT_EQ(player->Player().playerId, "apple-7");
    EXPECT_EQ(Prefs().GetString("playerId"), "apple-7");

    // The next account's first update loads its own profile and friends at once.
    graph->loggedIn = true;
    updater.Update();
    // Far less than 300 s has passed, so a second load shows that the sign-out also ended the
    // wait.
    EXPECT_EQ(graph->FriendLoads(), 2);
    // The first query of all is the profile's; found twice, it shows that the profile was loaded
    // for the second account too.
    EXPECT_EQ(std::count(graph->queries.begin(), graph->queries.end(), graph->queries.front()), 2);
}

TEST_F(SocialServicesTest, ANicknameIsKeptOnlyWhenTheServerSaysSuccess) {
    CreateSocial();
    services.Create<ITranslationService, TranslationService>(services.Platform());
    NameService names(services.Platform().Random(), services.TranslationService(), services.Framework(),
                      services.GameStateService());
    services.GameStateService().GameState().name = "Old";
    bool failed = false;
    const Lifetime lifetime;
    // The profile service has not started, so its answer is NotInitialized.
    names.SetName(
        lifetime, "New <b>name</b>", [] { FAIL() << "no success without the server"; }, [&] { failed = true; });
    // The answer need not come within SetName, so the driver steps on before the result is read.
    app.driver.Step(2);
    EXPECT_TRUE(failed);
    EXPECT_EQ(services.GameStateService().GameState().name, "Old");
}

TEST_F(SocialServicesTest, FriendsMoveToTheEndOfTheirNewLevel) {
    CreateSocial();
    friends->Verify("a", 12, "u1", "Ann");
    friends->Verify("b", 15, "u2", "Bob");
    friends->Verify("c", 12, "u3", "Cid");
    // Moves from 12 to 15, where b already is, so a is placed behind b.
    friends->Verify("a", 15, "u4", "Ann B.");
    // The level is the same as before, so c stays at 12 as a single entry with the new name.
    friends->Verify("c", 12, "u5", "Cid C.");
    const auto names = [&](int level) {
        std::vector<std::string> found;
        // Find's result is used without a check, so the level asked for must have a friend.
        for (const Friend& person : *friends->LevelToFriends().Find(level)) found.push_back(person.name);
        return found;
    };
    EXPECT_THAT(names(12), testing::ElementsAre("Cid C."));
    EXPECT_THAT(names(15), testing::ElementsAre("Bob", "Ann B."));
    // The ids come in the order in which the friends were first met, not by level: a is still
    // first after its move to 15.
    EXPECT_EQ(friends->GetFriendsIds(","), "a,b,c");
    EXPECT_EQ(friends->GetFriend("a")->url, "u4");
}

}  // namespace
}  // namespace Vantor
