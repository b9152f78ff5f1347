/*
 * Joins the bindings of the map's popups and views into one list. MapAvatar::Parts appears twice,
 * for the player's prefab and the friend's, so its prefab is named explicitly while the other
 * types are bound without one.
 */
#include "app/views/map/map_templates.h"

#include "app/views/map/episodes/banner_grand_prix.h"
#include "app/views/map/episodes/banner_new_levels.h"
#include "app/views/map/episodes/episode_gate.h"
#include "app/views/map/episodes/key_icon.h"
#include "app/views/map/map_avatar.h"
#include "app/views/map/map_view.h"

namespace Vantor {

TemplateBindings MapTemplates() {
    return Joined(
        {MapPopupTemplates(),
         {BindingOf<MapView>(), BindingOf<EpisodeBanner>(), BindingOf<BannerNewLevels>(), BindingOf<BannerGrandPrix>(),
          BindingOf<KeyIcon>(), BindingOf<MapAvatar::Parts>(MapAvatar::kPlayerPrefab.prefab),
          BindingOf<MapAvatar::Parts>(MapAvatar::kFriendPrefab.prefab)}});
}

}  // namespace Vantor
