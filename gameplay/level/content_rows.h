#pragma once

#include <string>

#include "gameplay/level/car_static_data.h"
#include "gameplay/level/enums.h"

// The rows of the content tables that the rules read.
namespace Jastrel::Gameplay {

struct Blocker : CarStaticData {
    std::string name;
    int width = 0;
    int height = 0;
    std::string asset;

    /// Throws when the name, in any letter case, is no `Blockers` value.
    Blockers Type() const;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("name", &Blocker::name);
        member("width", &Blocker::width);
        member("height", &Blocker::height);
        member("asset", &Blocker::asset);
    }
};

struct Score : CarStaticData {
    int count = 0;  ///< the length of a run, or the number of an escape within its move
    ScoreType type = ScoreType::CAR;
    int points = 0;

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("count", &Score::count);
        member("type", &Score::type);
        member("points", &Score::points);
    }
};

struct Target : CarStaticData {
    std::string name;
    TargetType type = TargetType::Unsupported;
    std::string asset;
    std::string groundAsset;
    std::string ruleLockit;
    std::string wonLockit;
    std::string lostLockit;
    std::string zazId;  ///< for analytics
    std::string completeSfx;

    /// The goal's icon, and the sprite that stands in when there is none.
    std::string Sprite() const { return ReplaceAll(asset, ".prefab", "_target"); }
    std::string FirstFrameSprite() const { return ReplaceAll(asset, ".prefab", ""); }

    static void Members(auto& member) {
        CarStaticData::Members(member);
        member("name", &Target::name);
        member("type", &Target::type);
        member("asset", &Target::asset);
        member("groundAsset", &Target::groundAsset);
        member("ruleLockit", &Target::ruleLockit);
        member("wonLockit", &Target::wonLockit);
        member("lostLockit", &Target::lostLockit);
        member("zazId", &Target::zazId);
        member("completeSfx", &Target::completeSfx);
    }
};

}  // namespace Jastrel::Gameplay
