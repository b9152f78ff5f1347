/*
 * Describes the game's banners, score texts and map effects as Effect values and passes each to
 * Build, which gives the caller a builder. An effect names a template, may name a clip and a
 * place, and can carry a dress function that fills the instance with the request's texts, sprites
 * or score. Banner, RuleBanner and ScoreText make the shapes that recur. Dress functions copy the
 * texts, sprites and numbers they use, since they outlive the call that made them.
 */
#include "app/assets/effects/view_animation_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/prefab_service.h"
#include "app/ui/contracts/i_canvas_particle_behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

namespace {

using Place = Effect::Place;

// A path may begin at any depth, so a template is free to wrap its parts in nodes that its clips move.
Node Part(Node go, std::string_view path) {
    // Checked at once, so a template that lacks an expected part fails with both paths in the
    // message.
    const Node part = go.Search(path);
    if (!part) throw std::runtime_error(fmt::format("{} has no {}", go.Path(), path));
    return part;
}

void SetText(Node go, std::string_view path, std::string_view text) {
    Part(go, path).GetInChildren<Label>(Among::All)->SetText(text);
}

// An empty sprite hides the objective, so one template serves rules with one target and with two.
void SetupObjective(Node objective, const Sprite& sprite) {
    objective.SetActive(static_cast<bool>(sprite));
    objective.GetInChildren<Image>(Among::All)->SetSprite(sprite);
}

/// Null when the template has emitters of its own instead.
ICanvasParticleBehaviour* ConfettiOf(Node resultBanner) {
    return resultBanner.Search("Child/Fx").Peek<ICanvasParticleBehaviour>();
}

/// A HUD effect whose clip is named like its template.
Effect Banner(const std::string& name, std::function<void(Node)> dress) {
    return {.prefab = name, .clip = name, .place = Place::Hud, .dress = std::move(dress)};
}

// Callers fill either `single` or `pair` and leave the other empty. All three slots are set up
// each time, which hides the unused ones.
Effect RuleBanner(std::string text, Sprite single, std::array<Sprite, 2> pair) {
    return Banner("RuleBaner", [=](Node go) {
        SetText(go, "Text", text);
        SetupObjective(Part(go, "ObjectiveSingle"), single);
        SetupObjective(Part(go, "Objective1"), pair[0]);
        SetupObjective(Part(go, "Objective2"), pair[1]);
    });
}

// The clip "score" swells a text to 1.25 times its size.
Effect ScoreText(std::string prefab, std::string clip, int score) {
    return {.prefab = std::move(prefab),
            .clip = std::move(clip),
            .place = Place::HudPoint,
            .onScreenScale = 1.25F,
            .dress = [score](Node go) { SetText(go, "Score_Main/Score_Child", std::to_string(score)); }};
}

}  // namespace

AnimationBuilderPtr ViewAnimationService::GetSingleRuleBannerAnimation(std::string text, Sprite sprite) {
    return Build(RuleBanner(std::move(text), std::move(sprite), {}));
}

AnimationBuilderPtr ViewAnimationService::GetDoubleTargetRuleBannerAnimation(std::string text,
                                                                             std::array<Sprite, 2> sprites) {
    return Build(RuleBanner(std::move(text), {}, std::move(sprites)));
}

AnimationBuilderPtr ViewAnimationService::GetEndOfSpaceBannerAnimation(std::string text) {
    return Build(Banner("EndOfSpaceBanner", [=](Node go) { SetText(go, "Text", text); }));
}

AnimationBuilderPtr ViewAnimationService::GetResultBannerAnimation(bool hasWon, std::string title,
                                                                   std::string description) {
    // The prefab service is captured by reference and must outlive the effect; the texts and the
    // outcome are copied.
    Effect banner = Banner("FinishLevelBanner", [=, &prefabs = registry_.Prefabs()](Node go) {
        SetText(go, "Child/Banner/Text", description);
        SetText(go, "Child/Banner/Ribbon/Level", title);
        // Both figures are set for either outcome, so an instance that was used before can't show
        // the wrong one.
        Part(go, "Child/Banner/NPC_Complied").SetActive(hasWon);
        Part(go, "Child/Banner/NPC_Failed").SetActive(!hasWon);
        Part(go, "Child/Fx").SetActive(hasWon);
        // Started for a win only, after its node was switched on.
        if (auto* const confetti = ConfettiOf(go); confetti && hasWon) confetti->Init(prefabs);
    });
    banner.undress = [](Node go) {
        if (auto* const confetti = ConfettiOf(go)) confetti->Clear();
    };
    // Replaces the HUD place that Banner filled in.
    banner.place = Place::Screen;
    return Build(std::move(banner));
}

AnimationBuilderPtr ViewAnimationService::GetRushHourBackgroundAnimation() {
    return Build(
        {.prefab = "RushHours_Background", .place = Place::Hud, .dress = [](Node go) { go.SetSiblingIndex(1); }});
}

// The color is part of both names: "Red" gives the template "ScoreRed" and a clip of the same
// name.
AnimationBuilderPtr ViewAnimationService::GetScoreAnimation(int score, std::string_view color) {
    const std::string name = fmt::format("Score{}", color);
    return Build(ScoreText(name, name, score));
}

// Here only the template depends on the color: "Red" gives "ScoreRushHoursRed", while the clip
// stays the same.
AnimationBuilderPtr ViewAnimationService::GetRushHourScoreAnimation(int score, std::string_view color) {
    return Build(ScoreText(fmt::format("ScoreRushHours{}", color), "Score_RushHours", score));
}

// The clip is what comes before the first slash: "Combo/Great" plays "Combo". Without a slash,
// find gives npos and substr keeps the whole name.
AnimationBuilderPtr ViewAnimationService::GetComboTextAnimation(std::string asset) {
    return Build({.prefab = asset, .clip = asset.substr(0, asset.find('/')), .place = Place::Hud});
}

AnimationBuilderPtr ViewAnimationService::GetEpisodeFinishAnimation(float yPos, std::string name) {
    const auto showBanner = [name](Node go) {
        const Node banner = Part(go, "MapBannerBlock");
        banner.GetInChildren<Label>(Among::All)->SetText(name);
        banner.Require<Animator>()->Play("MapBannerBlockShowIn", 1);
    };
    AnimationBuilderPtr builder =
        Build({.prefab = "EpisodeFinishAnimation", .clip = "CloudsShowOut", .dress = showBanner});
    builder->SetPosition({0, yPos, 0});
    return builder;
}

}  // namespace Vantor
