/*
 * Turns what happens to a video or an interstitial into named events. A placement is first mapped
 * to its analytics name or to the screen it belongs to, and then `Send` takes the names together
 * with a function that fills in the parameters. The game type is added only when a play manager
 * exists, so the same events work outside a level. Parameters for an ad can also be added to
 * another class's event, through the shared builder.
 */
#include "app/analytics/features/ads_analytics.h"

#include "app/analytics/analytics_utilities.h"
#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/framework/z_analytics.h"
#include "app/framework/z_framework.h"
#include "app/play/contracts/i_play_manager.h"
#include "app/shop/contracts/i_ads_service.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

// The analytics names of the placements, those of the rewarded and interstitial types.
std::string_view PlacementName(Placement placement) {
    // There is no `default`, so a compiler that checks switches over enums can point out a new
    // placement that has no name here. `None` and unlisted values fall through to the empty name.
    switch (placement) {
        case Placement::AddMoves: return "rewarded_no_moves";
        case Placement::Refill: return "rewarded_no_lives";
        case Placement::Spin: return "rewarded_spin";
        case Placement::SplashScreen: return "non_rewarded_splash";
        case Placement::PlayGame: return "non_rewarded_level_won";
        case Placement::LostGame: return "non_rewarded_level_lost";
        case Placement::GameBoost: return "rewarded_ad_boost";
        case Placement::StartLevelMoves: return "rewarded_pre_level_moves";
        case Placement::PriceList: return "rewarded_shop";
        case Placement::DoubleLevelReward: return "rewarded_MultiplyCoins";
        case Placement::None: break;
    }
    return {};
}

// What a finished video gave, by the placement's own parameter.
std::string_view RewardParameter(Placement placement) {
    // An empty result means that the placement has no reward parameter, and the caller then writes
    // none.
    switch (placement) {
        case Placement::AddMoves: return "moves_left";
        case Placement::Refill: return "lives_change";
        case Placement::PriceList: return "coins_change";
        default: return {};
    }
}

}  // namespace

void AdsAnalytics::AdEvent(Placement placement, AdEventState state) {
    const IAdsService& ads = *Peers().ads;
    // A finished video at `Refill` is sent as "video_finished", "monetization",
    // "rewarded_no_lives".
    Send({"video_" + EnumName(state), "monetization", PlacementName(placement)}, [&](Builder& event) {
        event.Value(1)
            .Parameter("ad_mediation", ads.AdProvider())
            .Parameter("ad_type", EnumName(ads.GetPlacementType(placement)));
        AddAdsPlacementCap(event, Peers(), placement);
        IPlayManager* const manager = FindPlayManager(Peers());
        const bool startOrEnd = state == AdEventState::started || state == AdEventState::finished;
        // The board's rules go only with the start and the end of a video for moves or lives, and
        // come from the play manager's logger, hence the check for null.
        if ((placement == Placement::AddMoves || placement == Placement::Refill) && startOrEnd && manager != nullptr) {
            event.Parameter("rules", manager->GameLogger().GetBoardRules());
        }
        // The reward is written only when the video was finished. For `AddMoves` it goes under
        // "moves_left"; a skipped or failed video, or a placement such as `Spin`, reports none.
        if (const std::string_view reward = RewardParameter(placement);
            state == AdEventState::finished && !reward.empty()) {
            event.Parameter(reward, ads.GetReward(placement));
        }
        if (manager != nullptr) AddGameType(Peers(), event);
    });
    // Has to follow `Send`, so that the started event has been handed over before the batch is
    // forced out.
    if (state == AdEventState::started) Peers().process.Framework().AnalyticsVDA().ForceSendBatchedEvents();
}

void AdsAnalytics::AdEvent(std::string_view name, std::optional<bool> videoAvailable, Placement placement) {
    // Only the name is given here; the placement supplies the rest inside the function, while the
    // event is being built.
    Send({name}, [&](Builder& event) {
        AddPlacementParameters(event, placement, videoAvailable);
        if (FindPlayManager(Peers()) != nullptr) AddGameType(Peers(), event);
        AddAdsPlacementCap(event, Peers(), placement);
    });
}

void AdsAnalytics::AddPlacementParameters(Builder& event, Placement placement, std::optional<bool> videoAvailable) {
    const auto rule = [&](std::string_view st1, std::string_view st2) {
        event.ST1(st1).ST2(st2);
        AddAdParameters(videoAvailable, st2);
    };
    // A function, so that the current sub screen is looked up only for the two placements that can
    // be offered from more than one screen.
    const auto subScreen = [this] { return Peers().analytics->Helper().SubScreens().CurrentName(); };
    switch (placement) {
        case Placement::DoubleLevelReward: return rule("gameplay", "MultiplyCoins");
        case Placement::Refill: return rule(subScreen(), "no_lives");
        case Placement::AddMoves: return rule("gameplay", "no_moves");
        case Placement::GameBoost: return rule("gameplay", "rewarded_ad_boost");
        case Placement::PriceList: return rule(subScreen(), "rewarded_shop");
        default: return;
    }
}

void AdsAnalytics::AddAdParameters(std::optional<bool> videoAvailable, std::string_view st2) {
    // No builder is passed in, so this writes to the shared one and has to be called while the
    // event it belongs to is being built.
    Builder& event = SharedBuilder();
    // An unset value leaves the parameter out, which keeps "not known" apart from "not available".
    if (videoAvailable) event.Parameter("video_available", *videoAvailable);
    const bool inLevel = st2 == "no_lives" || st2 == "no_moves" || st2 == "rewarded_ad_boost";
    if (inLevel && FindPlayManager(Peers()) != nullptr) AddGameType(Peers(), event);
}

void AdsAnalytics::InterstitialEvent(Placement placement, InterstitialType type, std::string_view name) {
    Send({name, "interstitial_ads", EnumName(type)}, [&](Builder& event) {
        event.Parameter("video_available", Peers().ads->IsReady(placement));
        AddAdsPlacementCap(event, Peers(), placement);
        if (FindPlayManager(Peers()) != nullptr) AddGameType(Peers(), event);
    });
}

void AdsAnalytics::OnAdShown(Placement placement, AdStatus status, InterstitialType type) {
    // Anything but a completed or skipped ad is reported as a failed interstitial request; `type`
    // matters only there.
    switch (status) {
        case AdStatus::Completed: return AdEvent(placement, AdEventState::finished);
        case AdStatus::Skipped: return AdEvent(placement, AdEventState::skipped);
        default: return InterstitialEvent(placement, type, "video_request_failed");
    }
}

void AdsAnalytics::LosingFlowAdEvent(std::string_view name, std::string_view noMovesType) {
    Send({name, "gameplay", "no_moves", noMovesType});
}

}  // namespace Vantor
