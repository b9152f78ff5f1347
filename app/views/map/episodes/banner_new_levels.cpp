/*
 * Shows a banner on the map whose button opens the app's market page, and reports both the showing
 * and the click.
 */
#include "app/views/map/episodes/banner_new_levels.h"

#include "app/contracts/analytics/i_analytics_helper.h"
#include "app/contracts/analytics/i_analytics_service.h"
#include "app/contracts/assets/i_audio_service.h"
#include "app/contracts/shop/i_review_service.h"
#include "app/views/map/map_taps.h"
#include "engine/animation/animator.h"

namespace Vantor {

void BannerNewLevels::ShowAt(Node parent, Vec2 place) {
    Show();
    // The parent is set before the position, because place is measured in the parent's space.
    Go().SetParent(parent);
    Go().SetLocalPosition(place);
}

void BannerNewLevels::OnShow() {
    const Node button = Go().At("UpdateButton");
    ListenToTouches(UntilHidden(), button, [this, button](InputButton::State state) {
        // Hit sets the flag and whatever other state follows clears it, so the button doesn't need
        // a completed click to spring back.
        button.Require<Animator>()->SetBool("Pressed", state == InputButton::State::Hit);
        if (state == InputButton::State::Click) OnUpdateClicked();
    });
    Services().AnalyticsService().Helper().NewLevelsUpdateClouds("update_clouds_enabled");
}

void BannerNewLevels::OnUpdateClicked() {
    Services().AudioService().Play("click", AudioPlayMode::Normal);
    Services().AnalyticsService().Helper().NewLevelsUpdateClouds("update_clicked");
    Services().ReviewService().ShowMarketPage();
}

}  // namespace Vantor
