/*
 * Places the banner among the map's end pieces and answers touches on its button. ShowAt shows the
 * view before it parents and places the object, since it works on Go(), and OnShow ties the touch
 * listener to the time until the view is hidden.
 */
#include "app/map/views/episodes/banner_new_levels.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/audio_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_taps.h"
#include "app/shop/review_service.h"
#include "engine/animation/animator.h"

namespace Vantor {

void BannerNewLevels::ShowAt(Node parent, Vec2 place) {
    Show();
    Go().SetParent(parent);
    Go().SetLocalPosition(place);
}

void BannerNewLevels::OnShow() {
    const Node button = Go().At("UpdateButton");
    ListenToTouches(UntilHidden(), button, [this, button](InputButton::State state) {
        // Every state but Hit clears the flag, so a click releases the button as well as reaching
        // OnUpdateClicked.
        button.Require<Animator>()->SetBool("Pressed", state == InputButton::State::Hit);
        if (state == InputButton::State::Click) OnUpdateClicked();
    });
    // Sent at each show, so a segment that is left and entered again reports its banner again.
    ApplicationServices().AnalyticsService().Helper().NewLevelsUpdateClouds("update_clouds_enabled");
}

void BannerNewLevels::OnUpdateClicked() {
    ApplicationServices().AudioService().Play("click", AudioPlayMode::Normal);
    ApplicationServices().AnalyticsService().Helper().NewLevelsUpdateClouds("update_clicked");
    Services<MapViewServices>().ReviewService().ShowMarketPage();
}

}  // namespace Vantor
