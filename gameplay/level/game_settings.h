#pragma once

#include <span>
#include <string>
#include <vector>

#include "gameplay/level/content_rows.h"
#include "gameplay/level/targets_info.h"
#include "shared/ided_collection.h"

namespace Jastrel::Gameplay {

/// Which of a header's lists a seed came from; `Hard` is the regular one.
enum class SeedType { Easy, Hard };
CARPOOL_ENUM_NAMES(SeedType, Easy, Hard);

struct GameSeedsModel {
    std::string board;  ///< a number of up to three characters, or a longer layout of car and direction digits
    int car = 0;
    int garage = 0;
    SeedType type = SeedType::Easy;
};

enum class FeatureStatus { Inactive, Locked, Active };

struct GameTargetView {
    std::string sprite;
    std::string asset;
    std::string groundAsset;
    std::string completeSfx;
    std::string firstFrameSprite;
};

/// Translation keys.
struct GameTargetLockits {
    std::string rule;
    std::string won;
    std::string lost;
};

/// One goal of a game: the level's parameter joined with its row of the target table.
struct GameTarget {
    TargetType type = TargetType::Unsupported;
    GameTargetView view;
    GameTargetLockits lockits;
    std::string zazId;
    int parameter = 0;
};

/// A game's goals by target id, sorted by `TargetsInfo::TargetOrder`.
class GameTargets : public IdedCollection<GameTarget> {
public:
    GameTargets();

    /// False for an id that is no goal of this game.
    bool IsIdOfType(int id, TargetType type) const { return IsIdOfType(id, {&type, 1}); }
    bool IsIdOfType(int id, std::span<const TargetType> types) const;

    /// The goals' analytics ids in sorted order, joined with "/".
    std::string ZazIds() const;
};

/// What the rules know about one start of a level, besides its cells.
struct GameSettings {
    GameTargets targets;
    GameSeedsModel seeds;
    FeatureStatus garage = FeatureStatus::Inactive;
    std::vector<Blocker> blockers;
    std::vector<Score> scores;
    bool newBoostBehaviour = false;  ///< a booster from the inventory costs no move
    bool boostGoalClear = false;     ///< boosters hit goal objects too
    int moves = 0;
    int extraMoves = 0;
    bool haveInfiniteLives = false;
    bool isBoostTutorial = false;
    int collectableObjectsToGenerate = 0;
};

}  // namespace Jastrel::Gameplay
