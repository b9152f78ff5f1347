#pragma once

#include <memory>
#include <vector>

#include "app/map/views/episodes/banner_grand_prix.h"
#include "app/map/views/episodes/banner_new_levels.h"
#include "app/map/views/map_buttons.h"

namespace Vantor {

class MapScreen;

/// One loaded segment: its scenery and, between `OnEnter` and `OnExit`, what stands on it.
class Map {
public:
    Map(MapScreen& screen, int index);

    /// Adds whatever is missing.
    void OnEnter();
    void OnExit();
    void Unload();

private:
    Node CreateScenery(int index) const;
    void CreateButtons();
    void CreateEndPieces();
    std::unique_ptr<BannerGrandPrix> CreateGrandPrixBanner();
    void ShowGrandPrixBanner();
    void RemoveEndPieces();

    MapScreen& screen_;
    int index_;
    Node go_;
    std::vector<std::unique_ptr<MapButton>> buttons_;
    Node endMapSplash_;
    std::unique_ptr<BannerNewLevels> endMapBanner_;
    std::unique_ptr<BannerGrandPrix> bannerGrandPrix_;
    std::unique_ptr<EndlessLevelButton> endlessLevelButton_;
    Node fakeMapElement_;  // below the first segment, where a progress event lets the camera go
};

}  // namespace Vantor
