#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/framework/z_social_network.h"
#include "app/social/contracts/i_request_service.h"

namespace Vantor {

class CarFacebookService;
class IAnalyticsService;
class IApplication;
class EventService;
class IGameStateService;
class ILifeService;
class ILocalStorageService;
class IPlayerService;
class TimeService;
class ITranslationService;
class ZConfigsService;
class RequestService;

/// Sends a life to every friend who asked and accepts every life that was sent, in one pass: one reply to all the
/// askers, then a life for each reply not taken before, saved, and a deletion of every request.
class RequestHelper final : public IRequestHelper {
public:
    RequestHelper(const ITranslationService& texts, IPlayerService& player, IAnalyticsService& analytics,
                  RequestService& requests)
        : texts_(texts), player_(player), analytics_(analytics), requests_(requests) {}

    void AcceptAll() override;
    Event<RequestResult>& OnCompleted() override { return onCompleted_; }

private:
    void DeleteAll();

    const ITranslationService& texts_;
    IPlayerService& player_;
    IAnalyticsService& analytics_;
    RequestService& requests_;
    Lifetime run_;
    int pending_ = 0;
    RequestResult result_ = RequestResult::Success;
    Event<RequestResult> onCompleted_;
};

/// The lives that friends have asked for or sent, and the asks the player has sent, kept until they close.
class RequestService final : public IRequestService {
public:
    RequestService(LifetimeRef life, const IApplication& app, const ITranslationService& texts, IPlayerService& player,
                   IAnalyticsService& analytics, ILocalStorageService& storage, EventService& events,
                   const TimeService& time, IGameStateService& state, ILifeService& lives, ZConfigsService& configs,
                   CarFacebookService& facebook);

    const std::vector<RequestModel>& Requests() const override { return requests_; }
    bool Contains(const std::string& id) const override;
    const SentRequestsModel& SentRequests() const override { return sent_; }
    int RequestsCount() const override { return static_cast<int>(requests_.size()); }
    Event<>& OnRequestsCountChange() override { return onRequestsCountChange_; }
    Event<RequestResult>& OnRepliesSent() override { return onRepliesSent_; }
    Event<RequestResult>& OnAskForRequestsSent() override { return onAskForRequestsSent_; }
    IRequestHelper& Helper() override { return helper_; }

    void DeleteExpiredRequests() override;
    void Delete(const RequestModel& request, std::function<void(RequestResult)> onDeleted) override;
    void DeleteAll() override;
    void SendAskFor(const std::string& message, const std::string& title, std::vector<std::string> to) override;
    void SendReply(const std::string& message, const std::string& title, std::vector<std::string> to) override;
    void SetRequests(std::vector<RequestModel> requests) override;
    void TakeLives(const std::vector<RequestModel>& requests) override;
    bool IsExpired(const RequestModel& request) const override;

    /// How long a request of that type stays open, in milliseconds; none for a type the configuration lacks.
    std::optional<std::int64_t> LifeTimeOf(PlayerRequestType type) const;
    /// The answer of the network to an app request.
    static RequestResult ResultOf(const SocialResult& result);

private:
    void Send(PlayerRequestType type, const std::string& message, const std::string& title, std::vector<std::string> to,
              std::function<void(RequestResult)> onResult);
    void OnRequestDeleted(const RequestModel& request, RequestResult result,
                          const std::function<void(RequestResult)>& onDeleted);

    const IApplication& app_;
    IAnalyticsService& analytics_;
    ILocalStorageService& storage_;
    const TimeService& time_;
    IGameStateService& state_;
    ILifeService& lives_;
    ZConfigsService& configs_;
    CarFacebookService& facebook_;
    Lifetime lifetime_;
    std::vector<RequestModel> requests_;
    SentRequestsModel sent_;
    mutable std::unordered_map<PlayerRequestType, std::optional<std::int64_t>> lifeTimes_;
    RequestHelper helper_;
    Event<> onRequestsCountChange_;
    Event<RequestResult> onRepliesSent_;
    Event<RequestResult> onAskForRequestsSent_;
};

}  // namespace Vantor
