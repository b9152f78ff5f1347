/*
 * Implements the social interfaces with objects that hold no account, friends or messages, so that
 * code depending on them runs without a network. Queries return empty values, while sign-ins and
 * name changes pass the caller's failure callback to `AnswerNow`. Updates, asks and replies raise
 * their result event before the call returns, so a listener has to be added before the call. Lists
 * and models handed out by reference are members that live as long as the service and that no
 * method here fills.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/social/contracts/i_apple_id_service.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/contracts/i_name_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_service.h"
#include "tests/app/support/absent/answer.h"

namespace Vantor {

// Stand-ins for sign-in, friends and messages, for tests that leave them out.

class EmptySocialService : public ISocialService {
public:
    void Init() override {}
    bool IsAvailable() const override { return false; }
    // True from the start, and no method here raises `onInitialized_`. A caller has to test this
    // before it waits for the event, or the wait would not end.
    bool IsInitialized() const override { return true; }
    bool IsLoggedIn() const override { return false; }
    std::string PlayerId() const override { return {}; }
    bool CanLogout() const override { return false; }
    void Logout() override {}
    Event<>& OnInitialized() override { return onInitialized_; }

private:
    Event<> onInitialized_;
};

/// A provider whose every sign-in fails at once.
template <class Interface>
class EmptySocialModule : public Interface {
public:
    // Stays false after `Login` too, as no path here signs anyone in. `CanLogOut` and the empty id
    // agree with it.
    bool IsLoggedIn() const override { return false; }
    bool CanLogOut() const override { return false; }
    std::string PlayerId() const override { return {}; }
    // The first and third callbacks are unnamed because they are never called. Only `onError` is
    // answered, under the lifetime that the caller gave.
    void Login(LifetimeRef lifetime, std::function<void()>, std::function<void()> onError,
               std::function<void()>) override {
        AnswerNow(lifetime, onError);
    }
    void LogOut() override {}
};

// Adds what the shared base leaves open for this provider. `OnLoggedIn` still has to return a real
// event, since callers subscribe to it by reference, but nothing in this class raises it.
class EmptyAppleIdService : public EmptySocialModule<IAppleIdService> {
public:
    void Init() override {}
    Event<>& OnLoggedIn() override { return onLoggedIn_; }

private:
    Event<> onLoggedIn_;
};

/// Every update fails at once.
class EmptySocialUpdater : public IFacebookUpdater {
public:
    // Listeners of `OnFail` are called inside `Update`, so they must subscribe first.
    // `IsCompleted` stays false afterwards, because a failed update does not count as complete.
    void Update() override { onFail_.Invoke(); }
    bool IsCompleted() const override { return false; }
    Event<>& OnSuccess() override { return onSuccess_; }
    Event<>& OnFail() override { return onFail_; }

private:
    Event<> onSuccess_;
    Event<> onFail_;
};

// One object is both the service and its helper. Private inheritance keeps the helper's methods
// off the service's public interface, and `ServiceHelper` can still return `*this`, because the
// conversion to a private base is allowed inside the class. The helper therefore lives exactly as
// long as the service.
class EmptyFacebookService : public EmptySocialModule<ICarFacebookService>, private ICarFacebookServiceHelper {
public:
    // Answers `onInit` although `IsInitialized` stays false: a caller that waits for the callback
    // goes on, but one that polls the flag sees no change.
    void Init(LifetimeRef lifetime, std::function<void()> onInit) override { AnswerNow(lifetime, onInit); }
    bool IsInitialized() const override { return false; }
    IFacebookUpdater& Updater() override { return updater_; }
    IRequestUpdater& RequestUpdater() override { return requestUpdater_; }
    ICarFacebookServiceHelper& ServiceHelper() override { return *this; }
    void LogAppEvent(std::string_view, std::optional<float>, const AppEventParameters&) override {}
    void LogPurchase(float, std::string_view, std::string_view) override {}

private:
    // Both halves of the first-login reward are off: the question is answered with no, and the
    // award does nothing if it is called anyway.
    bool FirstTimeLogin() const override { return false; }
    void AwardFirstFBLogin() override {}

    EmptySocialUpdater updater_;
    // A second object of the same type, so that a failed request update does not reach the
    // listeners of `updater_`.
    EmptySocialUpdater requestUpdater_;
};

/// A player who has never signed in: no id, no name and no picture.
class EmptyPlayerService : public IPlayerService {
public:
    // The type is written `Vantor::Player` because inside the class the plain name finds this
    // method. The reference is mutable, so a change made through it is seen by later callers of
    // the same service.
    Vantor::Player& Player() override { return player_; }
    Event<const std::string&>& OnAvatarChanged() override { return onAvatarChanged_; }
    // Drops the picture and does not raise `onAvatarChanged_`, since the player has not changed.
    void ReplaceAvatar(const std::string&) override {}

private:
    Vantor::Player player_;
    Event<const std::string&> onAvatarChanged_;
};

class EmptyNameService : public INameService {
public:
    std::string GetRandomName(int) override { return {}; }
    // The new name and the success callback are dropped; only `onFailure` is answered.
    void SetName(LifetimeRef lifetime, std::string, std::function<void()>, std::function<void()> onFailure) override {
        AnswerNow(lifetime, onFailure);
    }
};

/// No picture can be had, so the placeholders stay.
class EmptyAvatarService : public IAvatarService {
public:
    // The callback is dropped and not called with an empty sprite, so a caller must not rely on it
    // to continue.
    void Get(LifetimeRef, const std::string&, std::function<void(Sprite)>, bool) override {}
};

class EmptyFriendService : public IFriendService, private IFakeFriendsProvider {
public:
    const std::vector<Friend>& GameFriends() const override { return friends_; }
    const OrderedMap<int, std::vector<Friend>>& LevelToFriends() const override { return levelToFriends_; }
    // The provider is this object under a private base, which makes `GetFakeFriends` reachable
    // through the returned interface only.
    IFakeFriendsProvider& FakeFriendsProvider() override { return *this; }
    // Finds nobody for any id, in keeping with the empty `friends_` and `levelToFriends_`.
    std::optional<Friend> GetFriend(const std::string&) const override { return std::nullopt; }

private:
    std::vector<FakeFriend> GetFakeFriends(int) override { return {}; }

    std::vector<Friend> friends_;
    OrderedMap<int, std::vector<Friend>> levelToFriends_;
};

/// There is no network to send to: asks and replies fail, and there is nothing to delete.
class EmptyRequestService : public IRequestService, private IRequestHelper {
public:
    const std::vector<RequestModel>& Requests() const override { return requests_; }
    bool Contains(const std::string&) const override { return false; }
    const SentRequestsModel& SentRequests() const override { return sent_; }
    int RequestsCount() const override { return 0; }
    Event<>& OnRequestsCountChange() override { return onRequestsCountChange_; }
    Event<RequestResult>& OnRepliesSent() override { return onRepliesSent_; }
    Event<RequestResult>& OnAskForRequestsSent() override { return onAskForRequestsSent_; }
    IRequestHelper& Helper() override { return *this; }
    void DeleteExpiredRequests() override {}
    // Reports success, so that a caller waiting for the deletion goes on. The callback is
    // optional: calling an empty `std::function` would throw `std::bad_function_call`, hence the
    // test.
    void Delete(const RequestModel&, std::function<void(RequestResult)> onDeleted) override {
        if (onDeleted) onDeleted(RequestResult::Success);
    }
    void DeleteAll() override {}
    // Raises only the error and leaves `sent_` as it was, so a failed ask is not counted among the
    // sent requests.
    void SendAskFor(const std::string&, const std::string&, std::vector<std::string>) override {
        onAskForRequestsSent_.Invoke(RequestResult::Error);
    }
    void SendReply(const std::string&, const std::string&, std::vector<std::string>) override {
        onRepliesSent_.Invoke(RequestResult::Error);
    }
    // Discards the list. That keeps `Requests`, `Contains` and the fixed count of 0 in agreement,
    // and leaves no change of the count to announce.
    void SetRequests(std::vector<RequestModel>) override {}
    void TakeLives(const std::vector<RequestModel>&) override {}
    bool IsExpired(const RequestModel&) const override { return false; }

private:
    // Accepting an empty list succeeds. The event is raised before the method returns, so a caller
    // subscribes through `OnCompleted` first; both are reached through `Helper()`.
    void AcceptAll() override { onCompleted_.Invoke(RequestResult::Success); }
    Event<RequestResult>& OnCompleted() override { return onCompleted_; }

    std::vector<RequestModel> requests_;
    SentRequestsModel sent_;
    Event<> onRequestsCountChange_;
    Event<RequestResult> onRepliesSent_;
    Event<RequestResult> onAskForRequestsSent_;
    Event<RequestResult> onCompleted_;
};

}  // namespace Vantor
