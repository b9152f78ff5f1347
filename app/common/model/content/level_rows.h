#pragma once

#include <string>
#include <vector>

#include "app/common/model/content/kestrel_config.h"
#include "gameplay/level/content_rows.h"

namespace Vantor {

/// A row that the rules read, as the settings hold it. It converts to the rules' own row by being one.
template <class Row>
struct KestrelRow : Row, RemoteOrigin {
    static void Members(auto& member) {
        Row::Members(member);
        RemoteOrigin::Members(member);
    }
};

using KestrelBlocker = KestrelRow<Blocker>;
using KestrelScore = KestrelRow<Score>;
using KestrelTarget = KestrelRow<Target>;

struct TutorialPopupData : KestrelStaticData {
    std::string asset;
    std::string name;
    std::string description;
    int board = 0;  ///< the id of the board that shows it

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("asset", &TutorialPopupData::asset);
        member("name", &TutorialPopupData::name);
        member("description", &TutorialPopupData::description);
        member("board", &TutorialPopupData::board);
    }
};

struct EndlessLevelModel : KestrelStaticData {
    int boardId = 0;

    static void Members(auto& member) {
        KestrelStaticData::Members(member);
        member("boardId", &EndlessLevelModel::boardId);
    }
};

/// A variant of a new player's first levels.
struct FTUEModel : KestrelBaseConfig {
    int flow = 0;
    std::vector<int> boards;
    int noLandingPageBetweenLevels = 0;
    int jokerUnlockLevelOverride = 0;

    static void Members(auto& member) {
        KestrelBaseConfig::Members(member);
        member("flow", &FTUEModel::flow);
        member("boards", &FTUEModel::boards);
        member("noLandingPageBetweenLevels", &FTUEModel::noLandingPageBetweenLevels);
        member("jokerUnlockLevelOverride", &FTUEModel::jokerUnlockLevelOverride);
    }
};

struct LosingFlowConfig : KestrelBaseConfig {
    bool enable = false;

    static void Members(auto& member) {
        KestrelBaseConfig::Members(member);
        member("enable", &LosingFlowConfig::enable);
    }
};

}  // namespace Vantor
