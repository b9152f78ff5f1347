/*
 * Keeps the score display in step with the level being played. `Init` clears the bar, picks its
 * sprites and title, and subscribes to the game's progress, stars and points. The subscriptions
 * and the counting tween hang on `untilCleanup_`, so `CleanupGame` should come between one level's
 * `Init` and the next.
 */
#include "app/game/views/hud/star_bar.h"

#include <cmath>

#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_translation_service.h"
#include "gameplay/level/board.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/score/i_score_controller.h"
#include "gameplay/score/star_controller.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr float kCountUpSeconds = 0.3F;

}  // namespace

void StarBarReferences::Members(MemberVisitor& member) {
    member("Title", title);
    member("Points", points);
    member("Fill", fill, "Scrollbar/Fill");
    member("Stars", stars);
    member("StarMarkers", starMarkers);
}

// Takes a node that already exists and adds the references to it if they are missing.
StarBar::StarBar(IApplicationServices& services, Node go)
    : services_(services), parts_(go.GetOrAdd<StarBarReferences>()) {
    Reset();
}

void StarBar::Init(IGame& game) {
    // Clears what the last level left before the new game's events can arrive.
    Reset();
    Dress(game);
    game.Stars().OnProgressChanged().Subscribe(untilCleanup_,
                                               [this](float fill) { parts_->fill->SetFillAmount(fill); });
    game.Stars().OnStarActivated().Subscribe(untilCleanup_, [this](StarType star) {
        // The star's enum value is the index into `stars`, so the template's order must match the
        // enum. `at` throws if there are too few images.
        parts_->stars.at(static_cast<std::size_t>(star))->GetNode().SetActive(true);
    });
    game.Controller().ScoreController().OnPointsChanged().Subscribe(untilCleanup_,
                                                                    [this](int score) { CountUpTo(score); });
}

void StarBar::Reset() {
    // Stopped first, or a count still running would write its next value over the zero.
    countUp_.Kill();
    ShowScore(0);
    parts_->fill->SetFillAmount(0);
    for (const Ref<Image>& star : parts_->stars) star->GetNode().SetActive(false);
}

void StarBar::Dress(const IGame& game) {
    const SpriteService& sprites = services_.SpriteFactoryService();
    // Sprites are chosen anew for each level, as the same bar may go from a hard level to a normal
    // one.
    const bool isHard = game.Board().isHard;
    for (const Ref<Image>& star : parts_->stars)
        star->SetSprite(sprites.Get(isHard ? UiType::SkullOn : UiType::StarOn));
    for (const Ref<Image>& marker : parts_->starMarkers) {
        marker->SetSprite(sprites.Get(isHard ? UiType::SkullOff : UiType::StartOff));
    }

    // Only on the map is a board's position the number that the player knows it by.
    const char* const title = game.Type() == GameType::RegularGame ? "GameTopPanel_Level" : "GameTopPanel_Score";
    // The level number is passed for both titles.
    parts_->title->SetText(services_.TranslationService().Translate(title, {{"level", game.Position()}}));
}

void StarBar::CountUpTo(int score) {
    // A new score replaces the running count, which goes on from the number on display. If 180 is
    // showing on the way to 300 when 500 arrives, the new count runs from 180 to 500.
    countUp_.Kill();
    // The tween works in floats and each step is rounded to the nearest whole number, so 249.6
    // shows as 250.
    countUp_ = Tween(untilCleanup_, services_.GetScene())
                   .Value(static_cast<float>(shownScore_), static_cast<float>(score), kCountUpSeconds,
                          [this](float value) { ShowScore(static_cast<int>(std::lround(value))); });
}

void StarBar::ShowScore(int score) {
    // Remembered at each step, not just at the end, so that an interrupted count knows where it
    // stopped.
    shownScore_ = score;
    parts_->points->SetNumber(score);
}

}  // namespace Vantor
