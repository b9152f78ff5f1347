#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/foundation/app_state_service.h"
#include "app/foundation/time_service.h"
#include "app/liveops/activator.h"
#include "app/liveops/contracts/i_live_op.h"
#include "app/liveops/model/kestrel_live_op_models.h"
#include "app/liveops/peers.h"
#include "app/liveops/progress/stickiness_handler.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

/// Chooses the occurrence of a live op that only remote configurations describe: the first configuration of the
/// settings whose window and level allow it, as the stickiness handler lets the player have it. It chooses again
/// after each completed update run (clearing first), and between runs on a level's end, a change of level, a return
/// to the foreground and the expiry of the occurrence.
template <class Model, class Config>
class KestrelLiveOpActivator : public ILiveOpActivator {
public:
    using Entity = LiveOpEntity<Model>;
    using Policy = std::function<bool(const Entity&)>;
    using Candidates = std::vector<std::pair<std::shared_ptr<Model>, std::shared_ptr<Config>>>;

    /// `configs` names the settings' table of the live op's feature. It is a member rather than an override, since the
    /// constructor reads it already.
    KestrelLiveOpActivator(const LiveOpsPeers& peers, ILiveOpManager<Model>& manager, Table<Config> Settings::* configs)
        : peers_(peers),
          manager_(manager),
          configs_(configs),
          stickinessHandler_(peers.state, peers.time),
          triggers_(
              peers, manager, *this, [this] { UpdateLiveOp(); }, [this] { ChooseAfresh(); }),
          lifetime_(peers.lifetime) {
        peers.settings.OnSettingsSet().Subscribe(lifetime_, [this] { UpdateLiveOpsCollection(); });
        if (peers.settings.ContentSet()) UpdateLiveOpsCollection();
    }

    KestrelLiveOpActivator(const KestrelLiveOpActivator&) = delete;
    KestrelLiveOpActivator& operator=(const KestrelLiveOpActivator&) = delete;

    /// Only when the current occurrence may no longer run.
    void TryUpdateLiveOp() override {
        if (!IsActive(manager_.Entity())) UpdateLiveOp();
    }

    void UpdateLiveOp() { manager_.SetEntity(FindActiveLiveOp()); }

    /// The first candidate that every policy allows, carrying the configuration that the player sticks to. An
    /// invalid one ends the search with no occurrence.
    Entity FindActiveLiveOp() {
        for (const auto& [model, config] : liveOps_) {
            if (config == nullptr || config->activationDates.empty()) continue;
            const Entity entity{model, config->BuildDurationModel()};
            if (!IsActive(entity)) continue;
            const std::shared_ptr<Config> sticky = stickinessHandler_.GetConfig(config);
            if (sticky == nullptr) return {};
            // A copy of the model: the settings' one keeps the settings' configuration.
            auto chosen = std::make_shared<Model>(*model);
            chosen->UpdateKestrelLiveOpConfig(sticky);
            return {chosen, entity.duration};
        }
        return {};
    }

    /// Every policy allows it; never the empty occurrence.
    bool IsActive(const Entity& entity) {
        if (entity.IsEmpty()) return false;
        const std::int64_t now = peers_.time.Time();
        if (entity.Model().MinLevel() > peers_.state.Level()) return false;
        if (now < entity.duration.startTime || entity.duration.FinishTime() < now) return false;
        for (const Policy& policy : Policies()) {
            if (!policy(entity)) return false;
        }
        return true;
    }

    const std::vector<Policy>& Policies() {
        if (!policies_) UpdatePolicies(policies_.emplace());
        return *policies_;
    }

protected:
    /// Adds the event's own rules after those of the level and the window.
    virtual void UpdatePolicies(std::vector<Policy>& /*policies*/) {}

    const LiveOpsPeers& peers_;
    ILiveOpManager<Model>& manager_;

private:
    Candidates CreateLiveOps(const Settings& settings) const {
        Candidates liveOps;
        for (const auto& config : RowsOf(settings.*configs_)) {
            auto model = std::make_shared<Model>();
            model->config = config;
            liveOps.emplace_back(std::move(model), config);
        }
        return liveOps;
    }

    void UpdateLiveOpsCollection() { liveOps_ = CreateLiveOps(peers_.settings.Content()); }

    /// At each completed run: choose afresh from nothing.
    void ChooseAfresh() {
        manager_.SetEntity({});
        TryUpdateLiveOp();
        // A second evaluation: it moves a stored configuration that has just begun to "InProgress".
        FindActiveLiveOp();
    }

    Table<Config> Settings::* configs_;
    StickinessHandler stickinessHandler_;
    Candidates liveOps_;
    std::optional<std::vector<Policy>> policies_;
    ActivationTriggers<Model> triggers_;
    Lifetime lifetime_;
};

/// A completed progress event keeps its id with the state None, and is never chosen again.
struct ProgressEventKestrelProgressPolicy {
    bool operator()(const LiveOpEntity<ProgressEventKestrelModel>& entity) const {
        const ProgressEventProgress& progress = peers.state.GameState().progressEventProgress;
        return entity.Model().Id() != progress.id || progress.state != ProgressEventState::None;
    }

    const LiveOpsPeers& peers;
};

class ProgressEventKestrelActivator final
    : public KestrelLiveOpActivator<ProgressEventKestrelModel, ProgressEventConfig> {
public:
    ProgressEventKestrelActivator(const LiveOpsPeers& peers, ILiveOpManager<ProgressEventKestrelModel>& manager)
        : KestrelLiveOpActivator(peers, manager, &Settings::progressEvent) {}

private:
    void UpdatePolicies(std::vector<Policy>& policies) override {
        policies.push_back(ProgressEventKestrelProgressPolicy{peers_});
    }
};

class WinStreakEventKestrelActivator final
    : public KestrelLiveOpActivator<WinStreakEventKestrelModel, WinStreakEventConfig> {
public:
    WinStreakEventKestrelActivator(const LiveOpsPeers& peers, ILiveOpManager<WinStreakEventKestrelModel>& manager)
        : KestrelLiveOpActivator(peers, manager, &Settings::winStreakEvent) {}
};

}  // namespace Vantor
