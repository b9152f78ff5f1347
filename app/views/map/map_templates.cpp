#include "app/views/map/map_templates.h"

#include "app/views/map/avatars/map_avatar.h"
#include "app/views/map/episodes/episode_gate.h"
#include "app/views/map/episodes/key_icon.h"
#include "app/views/map/map_view.h"
#include "app/views/map/segments/banner_new_levels.h"

namespace Vantor {

TemplateBindings MapTemplates() {
    return Joined({MapPopupTemplates(),
                   {BindingOf<MapView>(), BindingOf<EpisodeBanner>(), BindingOf<BannerNewLevels>(),
                    BindingOf<KeyIcon>(), BindingOf<MapAvatar::Parts>(MapAvatar::kPlayerPrefab.prefab),
                    BindingOf<MapAvatar::Parts>(MapAvatar::kFriendPrefab.prefab)}});
}

}  // namespace Vantor
