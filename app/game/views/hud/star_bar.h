/*
 * Declares the score bar and the template parts it draws on. One bar serves many levels through
 * `Init`, `CleanupGame` and `Reset`.
 */
#pragma once

#include <vector>

#include "app/game/views/hud/i_game_hud_view.h"
#include "engine/animation/tween.h"
#include "engine/templates/references.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

class IApplicationServices;

struct StarBarReferences : References {
    Ref<Label> title;
    Ref<Label> points;
    Ref<Image> fill;
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> starMarkers;

    void Members(MemberVisitor& member) override;
};

/// The level's number, its score, and the bar with three stars, or skulls on a hard level.
class StarBar final : public IGameHudView {
public:
    StarBar(IApplicationServices& services, Node go);

    void Init(IGame& game) override;
    // Ends the updates but leaves the last score and fill on display; `Reset` is what clears them.
    void CleanupGame() override { untilCleanup_.Renew(); }
    void Reset() override;

private:
    void Dress(const IGame& game);
    void CountUpTo(int score);
    void ShowScore(int score);

    IApplicationServices& services_;
    Ref<StarBarReferences> parts_;
    // The number now on display, which during a count lags behind the real score.
    int shownScore_ = 0;
    Tween countUp_;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
