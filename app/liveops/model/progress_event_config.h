#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/common/model/content/reward.h"

namespace Vantor {

CARPOOL_ENUM(EventTaskType, WinLevels, WinLevelsFirstTry, GetStars, MatchCarsRed, MatchCarsYellow, MatchCarsGreen,
             FreeCars, CollectHats, CollectObjects);

/// One step of a progress event.
struct ProgressEventEconomy {
    int segmentId = 0;
    std::string taskType;
    std::string taskRequirement;  ///< a decimal integer
    std::vector<std::string> rewardTypes;
    std::optional<std::vector<int>> rewardQuantities;
    std::string reskinID;

    /// The task is of a known kind and asks for more than nothing.
    bool IsValid() const;
    /// Throws for an unknown kind.
    EventTaskType TaskType() const;
    /// 0 for a text that is no integer.
    int TaskRequirement() const;
    /// None when either list is missing.
    std::vector<Reward> Rewards() const;

    static void Members(auto& member) {
        member("segmentId", &ProgressEventEconomy::segmentId);
        member("taskType", &ProgressEventEconomy::taskType);
        member("taskRequirement", &ProgressEventEconomy::taskRequirement);
        member("rewardTypes", &ProgressEventEconomy::rewardTypes);
        member("rewardQuantities", &ProgressEventEconomy::rewardQuantities);
        member("reskinID", &ProgressEventEconomy::reskinID);
    }
};

struct ProgressEventHatReskin {
    std::string reskinID;
    std::string prefabName;
    std::string iconName;
    std::string descriptionLockit;

    static void Members(auto& member) {
        member("reskinID", &ProgressEventHatReskin::reskinID);
        member("prefabName", &ProgressEventHatReskin::prefabName);
        member("iconName", &ProgressEventHatReskin::iconName);
        member("descriptionLockit", &ProgressEventHatReskin::descriptionLockit);
    }
};

struct ProgressEventConfig : KestrelLiveOpConfig {
    std::string eventName;
    std::string visual;
    std::string progressBarVisual;
    std::string iconName;
    std::string eventDescription;
    std::vector<ProgressEventEconomy> eventItems;  ///< the steps, in order
    std::vector<ProgressEventHatReskin> hatReskins;

    /// There are steps, and all can be played. One that cannot is logged as an error.
    bool IsValid() const override;
    int GetSegmentId() const override { return eventItems.at(0).segmentId; }

    static void Members(auto& member) {
        KestrelLiveOpConfig::Members(member);
        member("eventName", &ProgressEventConfig::eventName);
        member("visual", &ProgressEventConfig::visual);
        member("progressBarVisual", &ProgressEventConfig::progressBarVisual);
        member("iconName", &ProgressEventConfig::iconName);
        member("eventDescription", &ProgressEventConfig::eventDescription);
        member("eventItems", &ProgressEventConfig::eventItems);
        member("hatReskins", &ProgressEventConfig::hatReskins);
    }
};

}  // namespace Vantor
