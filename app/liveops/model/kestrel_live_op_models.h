#pragma once

#include <memory>
#include <string>

#include "app/liveops/model/i_live_op_model.h"
#include "app/liveops/model/progress_event_config.h"
#include "app/liveops/model/win_streak_event_config.h"

namespace Vantor {

/// The model of a live op that is nothing but its remote configuration.
template <class Config>
struct KestrelLiveOpModel : ILiveOpKestrelModel {
    std::shared_ptr<Config> config;  ///< null in an empty model

    int Id() const override { return config ? config->featureInstanceId : -1; }
    int MinLevel() const override { return config ? config->minimumLevel : 0; }
    std::shared_ptr<KestrelLiveOpConfig> KestrelConfig() const override { return config; }

    /// Throws for the configuration of another live op.
    void UpdateKestrelLiveOpConfig(std::shared_ptr<KestrelLiveOpConfig> newConfig) override {
        config = newConfig ? std::shared_ptr<Config>(newConfig, &dynamic_cast<Config&>(*newConfig)) : nullptr;
    }
};

struct ProgressEventKestrelModel : KestrelLiveOpModel<ProgressEventConfig> {
    std::string Name() const override { return config ? config->eventName : ""; }
};

struct WinStreakEventKestrelModel : KestrelLiveOpModel<WinStreakEventConfig> {
    std::string Name() const override { return "Win Streak Event"; }
};

}  // namespace Vantor
