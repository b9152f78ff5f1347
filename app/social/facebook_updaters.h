#pragma once

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/model/graph_records.h"

namespace Vantor {

class CarFacebookService;
struct FacebookPeers;

/// At each start-up run: the token, then the player's profile once a run, the friends at most every 300 s, and the
/// levels of those not yet verified. Only a failed token fails the update; the other steps end it early.
class FacebookUpdater final : public IFacebookUpdater {
public:
    static constexpr std::int64_t kFriendsIntervalMs = 300'000;

    FacebookUpdater(LifetimeRef lifetime, const FacebookPeers& peers, CarFacebookService& facebook);

    void Update() override;
    bool IsCompleted() const override { return isCompleted_; }
    Event<>& OnSuccess() override { return onSuccess_; }
    Event<>& OnFail() override { return onFail_; }

private:
    void LoadPlayer();
    void LoadFriends();
    void VerifyFriends();
    void Complete();
    /// A sign-out forgets the player's profile, friends and the friends' timer, so the next account starts afresh.
    void Forget();

    const FacebookPeers& peers_;
    CarFacebookService& facebook_;
    Lifetime lifetime_;
    Lifetime run_{lifetime_};
    bool isCompleted_ = false;
    bool playerLoaded_ = false;
    std::int64_t lastExecutionTime_ = 0;
    bool hasLoadedFriends_ = false;
    OrderedMap<std::string, FbFriend> fbFriends_;  // loaded, not yet verified
    Event<> onSuccess_;
    Event<> onFail_;
};

/// Loads the life requests that friends have sent, and deletes the repeated ones.
class RequestUpdater final : public IRequestUpdater {
public:
    RequestUpdater(LifetimeRef lifetime, const FacebookPeers& peers, CarFacebookService& facebook);

    void Update() override;
    Event<>& OnSuccess() override { return onSuccess_; }
    Event<>& OnFail() override { return onFail_; }

    /// Those to keep, in order; the others are to be deleted, except unknown kinds, which are only left out.
    struct Sorted {
        std::vector<FbRequest> kept;
        std::vector<std::string> duplicates;
    };
    static Sorted Sort(const std::vector<FbRequest>& requests);

private:
    const FacebookPeers& peers_;
    CarFacebookService& facebook_;
    Lifetime lifetime_;
    Event<> onSuccess_;
    Event<> onFail_;
};

}  // namespace Vantor
