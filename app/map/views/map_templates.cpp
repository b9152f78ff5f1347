/*
 * Gathers the template bindings of the map's popups, page, banners, key and avatars into one list.
 * The avatar's parts are bound twice, once under each prefab name, so the player's and the
 * friends' prefabs share one structure.
 */
#include "app/map/views/map_templates.h"

#include "app/map/views/episodes/banner_grand_prix.h"
#include "app/map/views/episodes/banner_new_levels.h"
#include "app/map/views/episodes/episode_gate.h"
#include "app/map/views/episodes/key_icon.h"
#include "app/map/views/map_avatar.h"
#include "app/map/views/map_view.h"

namespace Vantor {

TemplateBindings MapTemplates() {
    return Joined(
        {MapPopupTemplates(),
         {BindingOf<MapView>(), BindingOf<EpisodeBanner>(), BindingOf<BannerNewLevels>(), BindingOf<BannerGrandPrix>(),
          BindingOf<KeyIcon>(), BindingOf<MapAvatar::Parts>(MapAvatar::kPlayerPrefab.prefab),
          BindingOf<MapAvatar::Parts>(MapAvatar::kFriendPrefab.prefab)}});
}

}  // namespace Vantor
