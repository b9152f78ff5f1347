/*
 * Runs two refreshes against the social graph as chains of callbacks. FacebookUpdater goes from
 * token to profile to friends and then asks for the friends' levels; each step starts the next
 * from its success callback, and a failure after the token goes to Complete. RequestUpdater loads
 * the waiting requests, sorts out the repeats, gives the new ones to the request service and
 * deletes those that the game state lists as taken. The first ties its calls to run_, renewed by
 * an online update and by a sign-out, the second to its own lifetime_.
 */
#include "app/social/facebook_updaters.h"

#include <charconv>
#include <set>
#include <utility>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/event_service.h"
#include "app/foundation/time_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/facebook_service.h"
#include "app/social/friend_service.h"
#include "app/social/model/request_model.h"
#include "app/startup/contracts/http_requests.h"
#include "app/startup/contracts/i_http_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/model/game_state.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr std::string_view kConnectDateKey = "fb_connect_date";

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a" and " 12" give
// nullopt.
std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Verify and Clear belong to the concrete class, hence the cast. It gives null for any other
// implementation, so callers have to check.
FriendService* Friends(const FacebookPeers& peers) {
    return dynamic_cast<FriendService*>(&*peers.friends);
}

}  // namespace

FacebookUpdater::FacebookUpdater(LifetimeRef lifetime, const FacebookPeers& peers, CarFacebookService& facebook)
    : peers_(peers), facebook_(facebook), lifetime_(lifetime) {
    // Tied to lifetime_ and not to run_, because Forget renews run_ and the listener has to serve
    // later sign-outs too.
    peers_.events.AddListener<SocialConnectionChangeEvent>(lifetime_, [this](const SocialConnectionChangeEvent& event) {
        if (!event.connected) Forget();
    });
}

void FacebookUpdater::Forget() {
    run_.Renew();
    playerLoaded_ = false;
    lastExecutionTime_ = 0;
    hasLoadedFriends_ = false;
    fbFriends_ = {};
    if (FriendService* friends = Friends(peers_)) friends->Clear();
}

void FacebookUpdater::Update() {
    // Being offline counts as a completed update: OnSuccess fires, nothing is loaded, and run_ is
    // left as it was.
    if (!peers_.app->InternetReachable()) return Complete();
    run_.Renew();
    facebook_.RefreshAccessToken(run_, [this] { LoadPlayer(); }, [this] { onFail_.Invoke(); });
}

void FacebookUpdater::LoadPlayer() {
    // The flag is set only once a profile has arrived, so a failed load is tried again at the next
    // update.
    if (playerLoaded_) return LoadFriends();
    facebook_.LoadPlayer(
        run_,
        [this](const FbMe& me) {
            Player& player = peers_.players->Player();
            player.name = me.name;
            player.email = me.email;
            player.gender = me.gender;
            player.locale = me.locale;
            peers_.players->ReplaceAvatar(me.picture.data.url);
            playerLoaded_ = true;
            LoadFriends();
        },
        [this] { Complete(); });
}

void FacebookUpdater::LoadFriends() {
    const std::int64_t now = peers_.time.Time();
    // With a load at 1,000,000, an update at 1,300,000 still skips loading and one at 1,300,001
    // loads again. After a skip, fbFriends_ holds only those whose verification did not get an
    // answer.
    if (hasLoadedFriends_ && now - lastExecutionTime_ <= kFriendsIntervalMs) return VerifyFriends();
    facebook_.LoadFriends(
        run_,
        [this](std::vector<FbFriend> loaded) {
            for (FbFriend& person : loaded) {
                // The first entry of an id wins, also over one left from an earlier load. The move
                // takes effect in the assignment, after person.id has served as the key.
                if (!fbFriends_.Contains(person.id)) fbFriends_[person.id] = std::move(person);
            }
            lastExecutionTime_ = peers_.time.Time();
            hasLoadedFriends_ = true;
            VerifyFriends();
        },
        [this] { Complete(); });
}

void FacebookUpdater::VerifyFriends() {
    if (fbFriends_.empty()) return Complete();
    std::vector<std::string> ids;
    for (const auto& [id, person] : fbFriends_) ids.push_back(id);
    peers_.http->Send(
        run_, GetFriendsRequest(std::move(ids)),
        [this](GetFriendsRequest& answer) {
            FriendService* friends = Friends(peers_);
            for (const VerifiedFriend& verified : answer.friends) {
                // An id that was not asked about, or a level that is no number, says nothing.
                const FbFriend* person = fbFriends_.Find(verified.id);
                const auto level = ParseLevel(verified.level);
                if (person == nullptr || !level || friends == nullptr) continue;
                friends->Verify(verified.id, *level, person->picture.data.url, person->name);
            }
            // Cleared only after the loop, since person points into the map. Friends missing from
            // the answer are dropped as well, until the next load; a failed request skips this
            // line, so the same ids are asked about again.
            fbFriends_ = {};
            Complete();
        },
        [this](int) { Complete(); });
}

void FacebookUpdater::Complete() {
    IPlayerPrefsService& prefs = peers_.prefs;
    // Read before the flag changes: the date is considered at the first completion alone, and one
    // already stored is kept.
    if (!isCompleted_ && prefs.GetString(kConnectDateKey).empty()) {
        prefs.SaveString(kConnectDateKey, std::to_string(peers_.time.Time()));
    }
    // Set before the event, so that a listener asking IsCompleted gets true.
    isCompleted_ = true;
    onSuccess_.Invoke();
}

RequestUpdater::RequestUpdater(LifetimeRef lifetime, const FacebookPeers& peers, CarFacebookService& facebook)
    : peers_(peers), facebook_(facebook), lifetime_(lifetime) {}

// Repeats are counted by sender and kind: of two HEART_ASK and one HEART_ASK_REPLY from the same
// friend, the first ask and the reply are kept and the second ask is a duplicate.
RequestUpdater::Sorted RequestUpdater::Sort(const std::vector<FbRequest>& requests) {
    Sorted sorted;
    std::set<std::string> askFromIds;
    std::set<std::string> replyFromIds;
    for (const FbRequest& request : requests) {
        const RequestModel model = RequestModel::From(request);
        // Has to come before the type is tested: From makes missing data UNSUPPORTED, and the
        // request would then be left out instead of listed for deletion.
        if (!request.data) {
            sorted.duplicates.push_back(request.id);
            continue;
        }
        // Without a sender or a readable time, or of a kind the game does not know, it is only left out.
        if (!request.from || request.from->id.empty() || model.type == PlayerRequestType::UNSUPPORTED) continue;
        std::set<std::string>& senders = model.type == PlayerRequestType::HEART_ASK ? askFromIds : replyFromIds;
        if (!senders.insert(request.from->id).second) {
            sorted.duplicates.push_back(request.id);
            continue;
        }
        sorted.kept.push_back(request);
    }
    return sorted;
}

void RequestUpdater::Update() {
    if (!peers_.app->InternetReachable()) return onSuccess_.Invoke();
    peers_.requests->DeleteExpiredRequests();
    facebook_.LoadRequests(
        lifetime_,
        [this](const std::vector<FbRequest>& requests) {
            const Sorted sorted = Sort(requests);
            for (const std::string& id : sorted.duplicates) facebook_.DeleteRequest(lifetime_, id);
            IGameStateService& states = peers_.state;
            std::vector<std::string> taken;
            // Emptied here and refilled below with the ids that the graph still returns. With {a,
            // b} taken and {b, c} kept, b goes to left and back into takenRequests, c goes to
            // models, and a is forgotten.
            if (states.HasGameState()) taken = std::exchange(states.GameState().takenRequests, {});
            std::vector<RequestModel> models;
            std::vector<RequestModel> left;  // their lives were granted before a kill came between
            models.reserve(sorted.kept.size());
            for (const FbRequest& request : sorted.kept) {
                const bool wasTaken = List::Contains(taken, request.id);
                (wasTaken ? left : models).push_back(RequestModel::From(request));
            }
            if (states.HasGameState()) {
                for (const RequestModel& request : left) states.GameState().takenRequests.push_back(request.id);
            }
            // Counted before the move below empties models.
            const int count = static_cast<int>(models.size());
            IRequestService& service = *peers_.requests;
            service.SetRequests(std::move(models));
            for (const RequestModel& request : left) {
                // The id stays in takenRequests until the deletion is confirmed, so after a
                // failure the next update recognises the request and tries again. The id is
                // captured by value because left may be gone when the answer comes.
                facebook_.DeleteRequest(lifetime_, request.id, [this, id = request.id](bool deleted) {
                    IGameStateService& states = peers_.state;
                    if (deleted && states.HasGameState()) std::erase(states.GameState().takenRequests, id);
                });
            }
            if (states.HasGameState()) peers_.analytics->Helper().StartRequestSession(count);
            // The deletions of expired requests answer later; the update does not wait for them.
            const std::vector<RequestModel> current = service.Requests();
            for (const RequestModel& request : current) {
                if (service.IsExpired(request)) service.Delete(request);
            }
            onSuccess_.Invoke();
        },
        [this] { onFail_.Invoke(); }, {"id", "data", "from", "created_time"});
}

}  // namespace Vantor
