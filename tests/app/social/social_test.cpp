/*
 * Checks friends, requests, sign-in, names and avatar addresses without a network. The paging
 * tests script a ScriptedGraph with answers built by Page, and LoadAll runs LoadGraphPages over it
 * and returns a Loaded that tells a delivered list from a failure. Since the graph answers inside
 * the call, the whole walk is over when LoadAll returns and nothing has to wait. The remaining
 * tests call their subject directly, with Provider standing in for a sign-in service and lambdas
 * supplying a player level that changes during the test.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "app/social/facebook_service.h"
#include "app/social/facebook_updaters.h"
#include "app/social/friend_service.h"
#include "app/social/player_services.h"
#include "app/social/social_service.h"
#include "shared/names.h"

namespace Vantor {
namespace {

using testing::ElementsAre;

// Answers each graph call with the next scripted page, at once, and keeps the queries.
struct ScriptedGraph final : IFacebookWrapper {
    // Used up from the front, one for each Api call. If a test scripts too few, the walk stops
    // unanswered and both fields of Loaded stay unset.
    std::deque<SocialResult> answers;
    std::vector<std::string> queries;

    bool IsInitialized() const override { return true; }
    void Init(LifetimeRef, std::function<void()> done) override { done(); }
    bool IsLoggedIn() const override { return true; }
    std::string PlayerId() const override { return "me"; }
    std::string AccessToken() const override { return "secret-token"; }
    std::int64_t AcccessTokenExpirationTime() const override { return 0; }
    void ActivateApp() override {}
    void LogOut() override {}
    void LogInWithReadPermissions(LifetimeRef, std::vector<std::string>, ResultHandler<SocialResult>) override {}
    void RefreshCurrentAccessToken(LifetimeRef, ResultHandler<SocialResult>) override {}
    // Hands over an answer that carries an error through onSuccess too, so telling a failed page
    // from a good one is left to LoadGraphPages.
    void Api(LifetimeRef, std::string query, HttpMethod, ResultHandler<SocialResult> onSuccess,
             std::optional<std::string>) override {
        // Recorded before the check for an answer, so that a query too many still shows in the
        // count.
        queries.push_back(query);
        if (answers.empty()) return;
        // Copied and popped before the handler runs, because the handler may ask for the next page
        // from inside this call. That nested call pops the deque as well, and a reference to the
        // front would then dangle.
        SocialResult answer = answers.front();
        answers.pop_front();
        onSuccess(answer);
    }
    void AppRequest(LifetimeRef, const std::string&, const std::vector<std::string>&, const std::optional<std::string>&,
                    const std::string&, ResultHandler<SocialResult>) override {}
    void LogAppEvent(const std::string&, std::optional<float>, const OrderedMap<std::string, std::string>&) override {}
    void LogPurchase(float, const std::string&, const OrderedMap<std::string, std::string>&) override {}
};

// Builds the JSON of one page; doubled braces are literal ones in fmt. The ids "1" and "2" with
// the cursor "d" give {"data":[{"id":"1"},{"id":"2"}],"paging":{"cursors":{"after":"d"}}}. Ids and
// cursors are not escaped, so they must hold no quotes or backslashes.
SocialResult Page(std::vector<std::string> ids, std::optional<std::string> after) {
    std::string data;
    for (const std::string& id : ids) data += (data.empty() ? "" : ",") + fmt::format(R"({{"id":"{}"}})", id);
    // Without a cursor the whole paging object is left out. An empty string would still write an
    // empty cursor, which is a different case.
    const std::string paging = !after ? "" : fmt::format(R"(,"paging":{{"cursors":{{"after":"{}"}}}})", *after);
    return {.error = std::nullopt, .rawResult = fmt::format(R"({{"data":[{}]{}}})", data, paging)};
}

// Both fields can stay unset, which means that neither handler was called. An empty list in ids is
// a delivered result.
struct Loaded {
    std::optional<std::vector<std::string>> ids;
    bool failed = false;
};

// The handlers hold references to the local result, which works because ScriptedGraph calls back
// before Api returns. A graph that answered later would write to a dead object.
Loaded LoadAll(ScriptedGraph& graph) {
    Loaded loaded;
    const Lifetime lifetime;
    LoadGraphPages<FbFriend>(
        graph, lifetime, "/me/friends?limit=2&after={}",
        [&](std::vector<FbFriend> friends) {
            // Makes ids present even if the list of friends is empty.
            loaded.ids.emplace();
            for (const FbFriend& person : friends) loaded.ids->push_back(person.id);
        },
        [&] { loaded.failed = true; });
    return loaded;
}

TEST(GraphPagesTest, FollowTheCursorUntilAPageNamesNoNewOne) {
    ScriptedGraph graph;
    graph.answers = {Page({"1", "2"}, "a b/c"), Page({"3", "4"}, "d"), Page({"5"}, std::nullopt)};
    EXPECT_THAT(*LoadAll(graph).ids, ElementsAre("1", "2", "3", "4", "5"));
    // The cursor is percent-encoded, and the token never goes into the query.
    EXPECT_THAT(graph.queries, ElementsAre("/me/friends?limit=2&after=", "/me/friends?limit=2&after=a%20b%2Fc",
                                           "/me/friends?limit=2&after=d"));

    // A cursor that is absent, empty or the one just asked with ends the list instead of failing or looping.
    for (const std::string& last :
         {R"({"data":[{"id":"9"}],"paging":{}})", R"({"data":[{"id":"9"}],"paging":{"cursors":{"after":""}}})",
          R"({"data":[{"id":"9"}],"paging":{"cursors":{"after":"d"}}})"}) {
        ScriptedGraph again;
        // The first page hands out the cursor "d", which the third variant then repeats.
        again.answers = {Page({"1"}, "d"), {.error = std::nullopt, .rawResult = last}};
        EXPECT_THAT(*LoadAll(again).ids, ElementsAre("1", "9")) << last;
        // A third query would be recorded here, and as no answer is left for it, ids would stay
        // unset.
        EXPECT_EQ(again.queries.size(), 2U) << last;
    }
}

TEST(GraphPagesTest, AnUnreadableOrFailedPageIsAnErrorAndDropsWhatCame) {
    // Three kinds of bad page: text that is not JSON, JSON whose data is no list, and an error
    // with an empty body.
    for (const SocialResult& bad : {SocialResult{.error = std::nullopt, .rawResult = "<html>"},
                                    SocialResult{.error = std::nullopt, .rawResult = R"({"data": 5})"},
                                    SocialResult{.error = "403 expired", .rawResult = ""}}) {
        ScriptedGraph graph;
        // The bad page comes second, so that a friend has already been gathered when the walk
        // fails.
        graph.answers = {Page({"1"}, "x"), bad};
        const Loaded loaded = LoadAll(graph);
        EXPECT_TRUE(loaded.failed) << bad.rawResult;
        EXPECT_FALSE(loaded.ids) << bad.rawResult;
    }
    // An empty error text is no error for a page.
    ScriptedGraph graph;
    graph.answers = {{.error = "", .rawResult = R"({"data":[{"id":"1"}]})"}};
    EXPECT_THAT(*LoadAll(graph).ids, ElementsAre("1"));
}

// Defaults to a readable time, so that a test spells out only what it is about. No sender id
// leaves the whole from field unset.
FbRequest Request(std::string id, std::optional<std::string> data, std::optional<std::string> from,
                  std::string created = "2026-12-29T07:00:00+0000") {
    FbRequest request;
    request.id = std::move(id);
    request.data = std::move(data);
    request.createdTime = std::move(created);
    if (from) request.from = FbRequestUser{"Friend", *from};
    return request;
}

TEST(RequestSortTest, RepeatsAreDeletedAndUnknownOrBrokenRequestsLeftOut) {
    // The eight requests part three ways: 1, 3 and 6 are kept, 2 and 4 go to the duplicates, and
    // 5, 7 and 8 are in neither list.
    const auto sorted = RequestUpdater::Sort({
        Request("1", "HEART_ASK", "ann"), Request("2", "HEART_ASK", "ann"),  // a second ask of Ann's
        Request("3", "HEART_ASK_REPLY", "ann"),                              // a reply is no repeat of an ask
        Request("4", std::nullopt, "bob"),                                   // no data at all
        Request("5", "SOMETHING_NEW", "bob"),                                // unknown: left out, and no reply of Bob's
        Request("6", "HEART_ASK_REPLY", "bob"), Request("7", "HEART_ASK", std::nullopt),  // no sender
        Request("8", "HEART_ASK", "cid", "yesterday at noon"),                            // no readable time
    });
    std::vector<std::string> kept;
    kept.reserve(sorted.kept.size());
    for (const FbRequest& request : sorted.kept) kept.push_back(request.id);
    EXPECT_THAT(kept, ElementsAre("1", "3", "6"));
    // Request 4 repeats nothing, but without data it is put with those to delete.
    EXPECT_THAT(sorted.duplicates, ElementsAre("2", "4"));
}

TEST(FakeFriendsTest, FifteenOnFixedPositionsShownNearThePlayer) {
    int playerLevel = 30;
    // The level is passed as a function, so the assignments to playerLevel further down take
    // effect on this same provider.
    FakeFriendsProvider provider(123, [&] { return playerLevel; });
    FakeFriendsProvider same(123, [&] { return playerLevel; });
    for (int level = 1; level <= 80; ++level) {
        const auto here = provider.GetFakeFriends(level);
        // Equal seeds must fill the same levels with the same number of friends.
        EXPECT_EQ(here.size(), same.GetFakeFriends(level).size());
        // The window reaches from 10 levels below the player to 20 above: 20 to 50 for level 30.
        if (level < 20 || level > 50) EXPECT_TRUE(here.empty()) << level;
        for (const FakeFriend& fake : here) {
            // Positions start over after 40, so level 41 shows position 1 and level 50 position
            // 10.
            if (level > 40) EXPECT_EQ(fake.position, level % 40) << level;
        }
    }
    // The player at 30 sees positions 20 to 40 and, for 41 to 50, positions 1 to 10 again.
    playerLevel = 3;
    // For a player at 3 the upper end is 3 + 20 = 23, and nothing may show below level 16.
    for (int level = 1; level <= 40; ++level) {
        if (level < 16 || level > 23) EXPECT_TRUE(provider.GetFakeFriends(level).empty()) << level;
    }
    playerLevel = 100;
    std::set<std::string> all;
    // Again 10 below to 20 above. Levels 90 to 119 map to the positions 10 to 39, and 120 leaves a
    // remainder of 0.
    for (int level = 90; level <= 120; ++level) {
        for (const FakeFriend& fake : provider.GetFakeFriends(level)) all.insert(fake.url);
    }
    for (const std::string& name : all) EXPECT_TRUE(name.starts_with("FakeAva")) << name;
    EXPECT_TRUE(provider.GetFakeFriends(120).empty());  // a multiple of 40 other than 40 is never filled
}

TEST(FakeFriendsTest, EveryIdOnceWithItsOwnPicture) {
    int playerLevel = 0;
    // A multiset keeps repeats, so its size of 15 together with 15 distinct ids proves that no
    // friend shows up twice.
    std::multiset<std::string> ids;
    for (int seed : {0, 7, 999}) {
        ids.clear();
        FakeFriendsProvider provider(seed, [&] { return playerLevel; });
        // Levels 17 to 56 stand for all positions (41 is position 1), each asked by a player standing on it.
        for (int level = 17; level <= 56; ++level) {
            playerLevel = level;
            for (const FakeFriend& fake : provider.GetFakeFriends(level)) {
                ids.insert(fake.id);
                EXPECT_EQ(fake.url, "FakeAva" + fake.id);
            }
        }
        EXPECT_EQ(ids.size(), 15U) << seed;
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 15U) << seed;
    }
}

// A sign-in service whose state the test sets by hand. Login calls none of its handlers; LogOut
// counts and leaves signedIn as it is.
struct Provider final : ISocialModule {
    bool signedIn = false;
    bool canLogOut = true;
    std::string id;
    int logOuts = 0;

    bool IsLoggedIn() const override { return signedIn; }
    bool CanLogOut() const override { return canLogOut; }
    std::string PlayerId() const override { return id; }
    void Login(LifetimeRef, std::function<void()>, std::function<void()>, std::function<void()>) override {}
    void LogOut() override { ++logOuts; }
};

TEST(SocialServiceTest, TheFirstSignedInProviderSpeaksForThePlayer) {
    Provider facebook;
    facebook.id = "f1";
    Provider apple;
    apple.canLogOut = false;
    apple.id = "a1";
    SocialService social({});
    // The order of adding is the order of precedence, so facebook goes before apple.
    social.AddModule(facebook);
    social.AddModule(apple);
    EXPECT_FALSE(social.IsLoggedIn());
    EXPECT_EQ(social.PlayerId(), "");
    EXPECT_FALSE(social.CanLogout());
    // With nobody signed in this must reach no provider; the counts at the end of the sign-in part
    // would show it.
    social.Logout();

    apple.signedIn = true;
    EXPECT_EQ(social.PlayerId(), "a1");
    EXPECT_FALSE(social.CanLogout());
    // Apple stays signed in, yet the provider added earlier takes over the id and the right to log
    // out.
    facebook.signedIn = true;
    EXPECT_EQ(social.PlayerId(), "f1");
    EXPECT_TRUE(social.CanLogout());
    social.Logout();
    EXPECT_EQ(facebook.logOuts, 1);
    EXPECT_EQ(apple.logOuts, 0);

    int initialized = 0;
    const Lifetime lifetime;
    social.OnInitialized().Subscribe(lifetime, [&] { ++initialized; });
    // Starts and finishes are counted. After two starts the first finish changes nothing, and the
    // second one raises the event, once.
    social.ModuleInitStarted();
    social.ModuleInitStarted();
    social.ModuleInitFinished();
    EXPECT_FALSE(social.IsInitialized());
    social.ModuleInitFinished();
    EXPECT_TRUE(social.IsInitialized());
    EXPECT_EQ(initialized, 1);
}

TEST(NameTest, MarkupAndPathCharactersGoWhateverTheScript) {
    EXPECT_EQ(NameService::Clean("<b>Ann</b> & {Bob}; 100% (ok) 'x' #1 \"y\" $z @w \\ / ="),
              "bAnnb  Bob 100 ok x 1 y z w   ");
    EXPECT_EQ(NameService::Clean("Zoë 小明"), "Zoë 小明");
    EXPECT_EQ(NameService::Clean("<>&%"), "");
}

// The rankings show the name to every player, and the server takes only names that keep its rule.
TEST(NameTest, WhatOthersWouldNotSeeAsMeantGoesToo) {
    const struct {
        // A std::string, because one case holds a zero byte. Its length of 10 is counted in UTF-8
        // bytes: five single ones, two for U+0085 and three for U+2028.
        std::string typed;
        std::string sent;
    } cases[] = {
        {"Ann\u202Eevil\u2066", "Annevil"},
        {std::string("A\0n\nn\u0085\u2028", 10), "Ann"},
        {" <> \t ", ""},                         // nothing that a player would see: a placeholder name goes instead
        {"\u3000\u00a0\u200b\u3164\ufeff", ""},  // white space and invisible characters of other scripts too
        {"\u0627\u062d\u0645\u062f", "\u0627\u062d\u0645\u062f"},  // a right-to-left script stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameService::Clean(c.typed), c.sent) << c.typed;
        // A cleaned name must also pass NameFault, where an empty answer means no fault. Cases
        // cleaned down to nothing are not put to it.
        if (!c.sent.empty()) EXPECT_EQ(NameFault(c.sent), "") << c.sent;
    }
}

TEST(AvatarTest, OnlyWebAddressesAreFetched) {
    for (const char* url : {"http://a/b.png", "https://a/b.png"}) EXPECT_TRUE(AvatarService::IsWebAddress(url));
    // Includes the "FakeAva1" form that fake friends carry as their url, which names a picture and
    // not an address.
    for (const char* url : {"", "file:///etc/passwd", "FakeAva1", "ftp://a/b", "javascript:x"}) {
        EXPECT_FALSE(AvatarService::IsWebAddress(url)) << url;
    }
}

}  // namespace
}  // namespace Vantor
