#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/analytics/contracts/startup_analytics.h"
#include "app/common/contracts/app_process.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/entity_factory.h"
#include "app/liveops/peers.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

/// One rule that allows an occurrence to be current, or refuses it.
template <class T>
using ActivatorPolicy = std::function<bool(const LiveOpEntity<T>&)>;

/// The player has reached the model's level.
template <class T>
ActivatorPolicy<T> LevelPolicy(const LiveOpsPeers& peers) {
    return [&gameState = peers.state](const LiveOpEntity<T>& entity) {
        return entity.Model().MinLevel() <= gameState.Level();
    };
}

/// Now lies in the window, both ends included.
template <class T>
ActivatorPolicy<T> TimePolicy(const LiveOpsPeers& peers) {
    return [&time = peers.time](const LiveOpEntity<T>& entity) {
        const std::int64_t now = time.Time();
        return entity.duration.startTime <= now && now <= entity.duration.FinishTime();
    };
}

/// Refuses the occurrence whose progress is complete, so a finished event is not offered again until another model
/// begins. It also refuses another model's occurrence that ended within its own length before the stored one began:
/// only a clock put back across that edge reaches it, and beginning it would wipe the later week's progress and let
/// the earlier week pay again. (A clock that was once far ahead blocks nothing but that one window.)
/// `progress` reads the record from the state that is live at the call.
template <class T>
ActivatorPolicy<T> ProgressPolicy(std::function<const LiveOpsProgress&()> progress) {
    return [progress = std::move(progress)](const LiveOpEntity<T>& entity) {
        const LiveOpsProgress& stored = progress();
        if (entity.Model().Id() == stored.id) return !stored.IsCompleted();
        const std::int64_t finish = entity.duration.FinishTime();
        return finish > stored.startTime || finish <= stored.startTime - entity.duration.duration;
    };
}

/// When an activator chooses: after each completed update run (`runCompleted`, the activator's own choice), and until
/// the next run begins, again on a level's end and a change of level (only when the current occurrence may no longer
/// run) and on the occurrence's expiry and a return to the foreground (`update`, unconditionally).
template <class T>
class ActivationTriggers {
public:
    ActivationTriggers(const LiveOpsPeers& peers, ILiveOpManager<T>& manager, ILiveOpActivator& activator,
                       std::function<void()> update, std::function<void()> runCompleted)
        : peers_(peers),
          manager_(manager),
          activator_(activator),
          update_(std::move(update)),
          runCompleted_(std::move(runCompleted)),
          lifetime_(peers.lifetime) {
        IUpdateService& updates = peers.update;
        updates.OnComplete().Subscribe(lifetime_, [this] { Listen(); });
        updates.OnUpdate().Subscribe(lifetime_, [this] { listening_.reset(); });
    }

    ActivationTriggers(const ActivationTriggers&) = delete;
    ActivationTriggers& operator=(const ActivationTriggers&) = delete;

private:
    void Listen() {
        LifetimeRef listening = listening_.emplace(lifetime_);
        manager_.OnExpired().Subscribe(listening, [this](const LiveOpEntity<T>&) { update_(); });
        peers_.play.OnGameEnd().Subscribe(listening, [this] { activator_.TryUpdateLiveOp(); });
        peers_.levels.OnLevelChanged().Subscribe(listening, [this](int) { activator_.TryUpdateLiveOp(); });
        peers_.appState->OnApplicationResume().Subscribe(listening, [this] { update_(); });
        runCompleted_();
    }

    const LiveOpsPeers& peers_;
    ILiveOpManager<T>& manager_;
    ILiveOpActivator& activator_;
    std::function<void()> update_;
    std::function<void()> runCompleted_;
    std::optional<Lifetime> listening_;
    Lifetime lifetime_;
};

/// Chooses the current occurrence of one live op and hands it to the manager. It chooses again after each completed
/// update run (clearing first, so views see two changes), and between runs on a level's end, a change of level, a
/// return to the foreground and the expiry of the occurrence. While a run is in progress it keeps what it has.
template <class T>
class LiveOpActivator : public ILiveOpActivator {
public:
    using Entity = LiveOpEntity<T>;

    LiveOpActivator(const LiveOpsPeers& peers, ILiveOpManager<T>& manager, LiveOpEntityFactory<T> entityFactory)
        : peers_(peers),
          manager_(manager),
          entityFactory_(std::move(entityFactory)),
          triggers_(peers, manager, *this, [this] { UpdateLiveOp(); }, [this] { ChooseAfresh(); }) {}

    LiveOpActivator(const LiveOpActivator&) = delete;
    LiveOpActivator& operator=(const LiveOpActivator&) = delete;

    /// Only when the current occurrence may no longer run: another that would now be chosen does not replace it.
    void TryUpdateLiveOp() override {
        if (CanUpdate()) UpdateLiveOp();
    }
    void ReloadAndTryUpdateLiveOp() override {
        PrepareCandidates();
        TryUpdateLiveOp();
    }

    /// Chooses unconditionally.
    virtual void UpdateLiveOp() { manager_.SetEntity(FindActiveLiveOp()); }

    /// The occurrence that should be current, or the empty one. The one that the player has progress in wins; among
    /// the others the choice is random, and may differ between two calls.
    virtual Entity FindActiveLiveOp() {
        activable_.clear();
        const std::vector<std::shared_ptr<T>> models = LiveOps();
        if (models.empty()) return {};
        const int currentId = CurrentId();
        for (const auto& model : models) {
            for (const Entity& entity : entityFactory_.Get(model)) {
                if (!IsActive(entity)) continue;
                if (entity.Model().Id() == currentId) return entity;
                activable_.push_back(entity);
            }
        }
        if (activable_.empty()) return {};
        // Drawn only when there is a choice: the generator is the game's, and the calendar never overlaps.
        if (activable_.size() == 1) return activable_.front();
        return activable_[peers_.process.Platform().Random().Range(0, static_cast<int>(activable_.size()))];
    }

    /// Every policy allows it; never the empty occurrence.
    bool IsActive(const Entity& entity) {
        if (entity.IsEmpty()) return false;
        for (const auto& policy : Policies()) {
            if (!policy(entity)) return false;
        }
        return true;
    }

    bool CanUpdate() { return !IsActive(manager_.Entity()); }

    const std::vector<ActivatorPolicy<T>>& Policies() {
        if (!policies_) policies_ = CreatePolicies();
        return *policies_;
    }

protected:
    /// The model id that the stored progress belongs to.
    virtual int CurrentId() const = 0;
    /// The candidate models, read at each evaluation.
    virtual std::vector<std::shared_ptr<T>> LiveOps() const = 0;
    /// Adds the event's own rules after the level and the time.
    virtual void UpdatePolicies(std::vector<ActivatorPolicy<T>>&) {}
    /// Runs at each completed update run, before the choice, for an event whose candidates must follow the settings.
    virtual void PrepareCandidates() {}

    /// Tells the remote-configuration analytics which feature is live, when the occurrence came from one. False when
    /// nothing was sent.
    virtual bool TrySendCurrentActiveKestrelLiveOpData(const Entity& entity) {
        if (entity.IsEmpty()) return false;
        const KestrelBaseConfig* config = nullptr;
        if (const auto* remote = dynamic_cast<const ILiveOpKestrelModel*>(entity.model.get())) {
            config = remote->KestrelConfig().get();
        }
        if (const auto* content = dynamic_cast<const RemoteOrigin*>(entity.model.get());
            content != nullptr && content->kestrelBaseConfig != nullptr) {
            config = content->kestrelBaseConfig.get();
        }
        if (config == nullptr || config->identifier == 0) return false;
        if (auto* analytics = peers_.kestrelAnalytics.Find())
            analytics->SendLiveOpEvent(config->identifier, config->segmentIds);
        return true;
    }

    const LiveOpsPeers& peers_;
    ILiveOpManager<T>& manager_;

private:
    std::vector<ActivatorPolicy<T>> CreatePolicies() {
        std::vector<ActivatorPolicy<T>> policies{LevelPolicy<T>(peers_), TimePolicy<T>(peers_)};
        UpdatePolicies(policies);
        return policies;
    }

    /// At each completed run: choose afresh from nothing, then a second evaluation, only reported. It is what tells
    /// the analytics which remote feature is live.
    void ChooseAfresh() {
        PrepareCandidates();
        manager_.SetEntity({});
        TryUpdateLiveOp();
        TrySendCurrentActiveKestrelLiveOpData(FindActiveLiveOp());
    }

    LiveOpEntityFactory<T> entityFactory_;
    std::vector<Entity> activable_;
    std::optional<std::vector<ActivatorPolicy<T>>> policies_;
    ActivationTriggers<T> triggers_;
};

}  // namespace Vantor
