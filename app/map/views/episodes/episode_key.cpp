/*
 * Shows the key on the map while it is in view and flies it into the key icon. One object is made
 * by the first Setup and reused from then on. Refresh may switch it on and off only between a
 * Setup and the next flight or Destroy. A flight ends in Land whether it arrives or is cut short,
 * so its callback is handed out once.
 */
#include "app/map/views/episodes/episode_key.h"

#include "app/assets/audio_service.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/sort_order.h"
#include "app/map/contracts/i_key_icon.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/episodes/map_popups.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_taps.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "engine/animation/animator.h"

namespace Vantor {

EpisodeKey::EpisodeKey(MapScreen& screen) : screen_(screen), flight_(screen.Life()) {}

void EpisodeKey::Setup(int episode) {
    if (!go_) {
        go_ = screen_.Place("MapLvl_KeyLvL", {0, 0});
        icon_ = go_.At("Child/Icon_Key");
        ListenToClicks(screen_.Life(), icon_, [this] { OnClicked(); });
    }
    // Ends a flight that is still under way. It also clears shouldRefresh_, so the flag can be set
    // only after it.
    Destroy();
    shouldRefresh_ = true;
    // The episode's first level is the one after the level that unlocks it.
    go_.SetLocalPosition(screen_.Provider().GetButtonPosition(IEpisodeService::LevelToUnlockEpisode(episode) + 1));
    go_.SetActive(true);
}

void EpisodeKey::Refresh() {
    if (!shouldRefresh_) return;
    const auto [bottom, top] = screen_.InView();
    const float y = go_.Position().y;
    go_.SetActive(y > bottom && y < top);
}

void EpisodeKey::Destroy() {
    if (!go_) return;
    // Waiting a frame keeps the callback from running inside the Setup or Destroy that cut the
    // flight short.
    if (Callback cutShort = Land()) screen_.ApplicationServices().Rx().NextFrame(screen_.Life(), std::move(cutShort));
}

void EpisodeKey::Animate(Callback onComplete) {
    // Has to come before onLanded_ is stored: Setup lands the key, and would take the new callback
    // for that of a flight cut short.
    Setup(screen_.Services<MapViewServices>().EpisodeService().PlayerEpisode());
    // Otherwise Refresh could switch the key off in mid-flight, when it leaves the view on its way
    // to the icon.
    shouldRefresh_ = false;
    onLanded_ = std::move(onComplete);
    icon_.Require<SpriteRenderer>()->SetLayer(SortOrder::kTutorialLayer);
    go_.Require<Animator>()->SetTrigger("showOut");
    const Vec2 target = screen_.Views().Elements().KeyIcon().Position();
    screen_.ApplicationServices()
        .TweenService()
        .Move(flight_, go_, target, AnimationType::SpinIconMove)
        .OnComplete([this] { CallIfSet(Land()); });
}

// Leaves onLanded_ empty, so a second call gives nothing. The key is already put away when the
// caller runs the callback, which may therefore start a new Setup.
Callback EpisodeKey::Land() {
    flight_.Renew();
    shouldRefresh_ = false;
    icon_.Require<SpriteRenderer>()->SetLayer(SortOrder::kDefaultLayer);
    go_.SetActive(false);
    return std::exchange(onLanded_, {});
}

void EpisodeKey::PlayShowIn() {
    go_.Require<Animator>()->SetTrigger("showIn");
}

void EpisodeKey::OnClicked() {
    if (!inputEnabled_ || screen_.Views().Popups().Manager().Active()) return;
    screen_.ApplicationServices().AudioService().Play("click", AudioPlayMode::Normal);
    PeekIntoChest(screen_.Views());
}

}  // namespace Vantor
