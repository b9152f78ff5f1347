/*
 * Exchanges requests for lives with friends through Facebook: it sends asks and replies, collects
 * the lives that replies bring, and deletes requests that are dealt with. RequestHelper runs the
 * whole acceptance on top of RequestService: replies to the askers first, then the lives, then the
 * deletions, with one result at the end. RequestService holds the received requests in memory and
 * the expiry times of sent asks in local storage. The ids of replies already turned into lives are
 * in the game state, where they guard against counting one twice.
 */
#include "app/social/request_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/foundation/contracts/i_application.h"
#include "app/foundation/event_service.h"
#include "app/foundation/time_service.h"
#include "app/framework/core/z_configs.h"
#include "app/play/contracts/i_life_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/facebook_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "app/state/model/game_state.h"
#include "shared/encoding.h"
#include "shared/list.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

// Renewing run_ cuts off the callbacks of an earlier acceptance, so that two runs do not mix their
// counts. If the replies fail, the run ends before DeleteAll: no life is taken and the requests
// stay for another try.
void RequestHelper::AcceptAll() {
    run_.Renew();
    std::vector<std::string> askers;
    for (const RequestModel& request : requests_.Requests()) {
        if (request.type == PlayerRequestType::HEART_ASK) askers.push_back(request.fromPlayerId);
    }
    if (askers.empty()) return DeleteAll();
    // The subscription comes before SendReply so that an answer given at once is not missed.
    requests_.OnRepliesSent().Subscribe(run_, [this](RequestResult result) {
        // Ends this subscription, so a later reply does not start the deletions again. It has to
        // precede DeleteAll, whose callbacks are tied to the renewed run_.
        run_.Renew();
        if (result != RequestResult::Success) return onCompleted_.Invoke(result);
        DeleteAll();
    });
    const std::string message = texts_.Translate("RequestHeartAskReply_Message", {{"username", player_.Player().name}});
    requests_.SendReply(message, texts_.Translate("RequestHeartAskReply_Title"), std::move(askers));
    analytics_.Helper().SendOrDeclineLivesToFriends("send_lives", 1);
}

// Each deletion answers for itself, and a failure anywhere is the outcome.
void RequestHelper::DeleteAll() {
    // A copy, because each successful deletion removes its request from the service's own list.
    const std::vector<RequestModel> requests = requests_.Requests();
    requests_.TakeLives(requests);
    result_ = RequestResult::Success;
    // The full count is set before the first deletion, since Delete can answer during the call;
    // counting up inside the loop could reach zero too early and report completion more than once.
    pending_ = static_cast<int>(requests.size());
    if (pending_ == 0) return onCompleted_.Invoke(result_);
    for (const RequestModel& request : requests) {
        requests_.Delete(request, [this, life = LifetimeRef(run_)](RequestResult result) {
            // The deletion itself runs on the service's lifetime and goes on after a renewal; only
            // its answer to the old run is ignored here.
            if (!life.Alive()) return;
            // The first failure is kept: answers of Success, Error and Cancel, in that order, take
            // pending_ from 3 to 0 and end in Error.
            if (result != RequestResult::Success && result_ == RequestResult::Success) result_ = result;
            if (--pending_ == 0) onCompleted_.Invoke(result_);
        });
    }
}

RequestService::RequestService(LifetimeRef life, const IApplication& app, const ITranslationService& texts,
                               IPlayerService& player, IAnalyticsService& analytics, ILocalStorageService& storage,
                               EventService& events, const TimeService& time, IGameStateService& state,
                               ILifeService& lives, ZConfigsService& configs, CarFacebookService& facebook)
    : app_(app),
      analytics_(analytics),
      storage_(storage),
      time_(time),
      state_(state),
      lives_(lives),
      configs_(configs),
      facebook_(facebook),
      lifetime_(life),
      helper_(texts, player, analytics, *this) {
    // With nothing stored, the record of sent asks starts empty. A disconnection below clears the
    // received requests but leaves this record alone.
    sent_ = storage_.Load<SentRequestsModel>().value_or(SentRequestsModel{});
    events.AddListener<SocialConnectionChangeEvent>(lifetime_, [this](const SocialConnectionChangeEvent& event) {
        if (event.connected) return;
        requests_.clear();
        onRequestsCountChange_.Invoke();
    });
}

bool RequestService::Contains(const std::string& id) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const RequestModel& request) { return request.id == id; });
}

// The order matters: an error outranks a cancellation, and an empty error text counts as no error.
// After that, only the presence of "to" decides, so {"to":[]} is Success while {} is Empty.
RequestResult RequestService::ResultOf(const SocialResult& result) {
    if (result.error && !result.error->empty()) return RequestResult::Error;
    if (result.cancelled) return RequestResult::Cancel;
    try {
        const JsonDocument answer = JsonDocument::Parse(result.rawResult, "app request");
        if (answer.Root().IsObject() && answer.Root().Find("to")) return RequestResult::Success;
    } catch (const JsonError&) {
        return RequestResult::Empty;  // an answer that is not JSON names nobody
    }
    return RequestResult::Empty;
}

void RequestService::Send(PlayerRequestType type, const std::string& message, const std::string& title,
                          std::vector<std::string> to, std::function<void(RequestResult)> onResult) {
    // The enumerator's name goes out with the request, so renaming a PlayerRequestType changes
    // what is sent.
    facebook_.AppRequest(lifetime_, message, to, std::string(EnumName(type)), title,
                         [this, onResult](const SocialResult& answer) {
                             RequestResult result = ResultOf(answer);
                             // On an iPhone a cancelled answer counts as sent, so callers go on as
                             // after a success: SendAskFor stores the expiry, and AcceptAll moves
                             // on to the deletions.
                             if (result == RequestResult::Cancel && app_.Platform() == RuntimePlatform::IPhone)
                                 result = RequestResult::Success;
                             onResult(result);
                         });
}

void RequestService::SendAskFor(const std::string& message, const std::string& title, std::vector<std::string> to) {
    // The list is copied and not moved, because the callback needs it again to record whom the
    // player asked.
    Send(PlayerRequestType::HEART_ASK, message, title, to, [this, to](RequestResult result) {
        if (result == RequestResult::Success) {
            // Without a configured lifetime the expiry is the present moment. Asking the same
            // friend again replaces the earlier expiry.
            const std::int64_t expiry = time_.Time() + LifeTimeOf(PlayerRequestType::HEART_ASK).value_or(0);
            for (const std::string& id : to) sent_.idToExpireTime[id] = expiry;
            storage_.Save(sent_);
        }
        onAskForRequestsSent_.Invoke(result);
    });
}

void RequestService::SendReply(const std::string& message, const std::string& title, std::vector<std::string> to) {
    Send(PlayerRequestType::HEART_ASK_REPLY, message, title, std::move(to),
         [this](RequestResult result) { onRepliesSent_.Invoke(result); });
}

void RequestService::Delete(const RequestModel& request, std::function<void(RequestResult)> onDeleted) {
    // A request that is no longer in the list counts as deleted. The callback then runs before
    // Delete returns, so a caller must have its state ready beforehand.
    if (!Contains(request.id)) return OnRequestDeleted(request, RequestResult::Success, onDeleted);
    facebook_.ApiDelete(lifetime_, "requests/" + EscapeUrl(request.id),
                        [this, request, onDeleted](const SocialResult& answer) {
                            RequestResult result = RequestResult::Success;
                            if (answer.error && !answer.error->empty()) {
                                result = RequestResult::Error;
                            } else if (answer.cancelled) {
                                result = RequestResult::Cancel;
                            }
                            OnRequestDeleted(request, result, onDeleted);
                        });
}

// A failure changes nothing here: the request stays in the list and its id among the taken ones,
// so a later attempt can delete it without giving its life again. On success, the listeners hear
// of the new count before onDeleted runs.
void RequestService::OnRequestDeleted(const RequestModel& request, RequestResult result,
                                      const std::function<void(RequestResult)>& onDeleted) {
    const bool succeeded = result == RequestResult::Success;
    if (succeeded) {
        std::erase_if(requests_, [&](const RequestModel& kept) { return kept.id == request.id; });
        // The answer can arrive while no game state is loaded, hence the check.
        if (state_.HasGameState()) std::erase(state_.GameState().takenRequests, request.id);
        onRequestsCountChange_.Invoke();
    }
    if (onDeleted) onDeleted(result);
}

// The life goes into the saved state before the request is deleted from the network, so that a kill in between loses
// nothing; its id stays there until the deletion is confirmed, and the same request met again gives no second life.
void RequestService::TakeLives(const std::vector<RequestModel>& requests) {
    IGameStateService& states = state_;
    std::vector<std::string>& taken = states.GameState().takenRequests;
    int lives = 0;
    for (const RequestModel& request : requests) {
        // Asks bring no life, only replies do. With replies r1 and r2 and r1 already taken, lives
        // becomes 1 and only r2 is added.
        if (request.type != PlayerRequestType::HEART_ASK_REPLY || List::Contains(taken, request.id)) continue;
        taken.push_back(request.id);
        ++lives;
    }
    ILifeService& life = lives_;
    // When lives are already full, the replies still count as taken but add nothing.
    if (lives > 0 && !life.IsFull()) {
        life.AddLifes(lives);
        analytics_.Helper().LifesFromRquest(lives);
    }
    // One save covers both the new ids and the added lives, so it has to come after both changes.
    states.Save();
}

void RequestService::DeleteAll() {
    // Iterates over a copy, because a deletion that succeeds erases from requests_. No lives are
    // taken on this path.
    const std::vector<RequestModel> requests = requests_;
    for (const RequestModel& request : requests) Delete(request, {});
}

void RequestService::SetRequests(std::vector<RequestModel> requests) {
    requests_ = std::move(requests);
    onRequestsCountChange_.Invoke();
}

// The first matching entry wins, and the result is cached even when there is none. The
// configuration is thus read once per type, and a change to it after that has no effect on the
// type.
std::optional<std::int64_t> RequestService::LifeTimeOf(PlayerRequestType type) const {
    if (const auto cached = lifeTimes_.find(type); cached != lifeTimes_.end()) return cached->second;
    std::optional<std::int64_t> lifeTime;
    for (const PlayerRequest& entry : configs_.GetConfig<PlayerRequestTypesConfig>().requestTypes) {
        if (entry.alias == type) {
            lifeTime = entry.lifeTime;
            break;
        }
    }
    lifeTimes_.emplace(type, lifeTime);
    return lifeTime;
}

// A type without a lifetime never expires: it is no ask or reply of this game, and the updater leaves it out anyway.
bool RequestService::IsExpired(const RequestModel& request) const {
    const std::optional<std::int64_t> lifeTime = LifeTimeOf(request.type);
    // An age equal to the lifetime is not yet expired: with a lifetime of 500, a request expires
    // at an age of 501.
    return lifeTime && request.Age(time_.Time()) > *lifeTime;
}

// Concerns the stored record of sent asks, not the received requests. An expiry of 1500 is kept at
// 1500 and dropped at 1501.
void RequestService::DeleteExpiredRequests() {
    const std::int64_t now = time_.Time();
    const std::size_t before = sent_.idToExpireTime.size();
    OrderedMap<std::string, std::int64_t> open;
    for (const auto& [id, expiry] : sent_.idToExpireTime) {
        if (expiry >= now) open.TryAdd(id, expiry);
    }
    // Entries are only ever left out, so equal sizes mean that nothing expired and the write to
    // storage can be spared.
    if (open.size() == before) return;
    sent_.idToExpireTime = std::move(open);
    storage_.Save(sent_);
}

}  // namespace Vantor
