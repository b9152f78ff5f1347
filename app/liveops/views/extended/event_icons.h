/*
 * Declares the tropical adventure's map icon, which builds on the common event icon and adds its
 * template, its title key and its reaction to a tap.
 */
#pragma once

#include <string>

#include "app/liveops/views/map_icons.h"

namespace Vantor {

/// The island's icon.
class TropicalAdventureIcon final : public LiveOpIcon<TropicalAdventureModel> {
public:
    static constexpr PrefabType kPrefab{"IconTropicalAdventure", true};

    explicit TropicalAdventureIcon(ICarViews& views);

private:
    std::string TitleLockit(const TropicalAdventureModel& /*model*/) const override { return "MiniEpisode_Title"; }
    void OnClicked() override;
};

}  // namespace Vantor
