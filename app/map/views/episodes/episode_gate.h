#pragma once

#include <map>
#include <string>

#include "app/ui/bases/views.h"

namespace Vantor {

class MapScreen;

/// The gate, with the name of the episode behind it. It has an object only while it is in view.
class EpisodeBanner final : public View<> {
public:
    static constexpr PrefabType kPrefab{"MapBannerBlock", true};

    explicit EpisodeBanner(MapScreen& screen);

    /// `name` is a translation key.
    void ShowAt(std::string name, float positionY);
    void Refresh();

private:
    void OnShow() override;

    MapScreen& screen_;
    std::string name_;
    float positionY_ = 0;
};

/// Hide the road beyond the gate. Only those near the camera exist.
class EpisodeClouds {
public:
    explicit EpisodeClouds(MapScreen& screen) : screen_(screen) {}

    void Setup(float bannerPosition);
    void Refresh();
    void Destroy() { KeepOnly(0, -1); }

private:
    void KeepOnly(int first, int last);

    MapScreen& screen_;
    float lowest_ = 0;
    std::map<int, Node> clouds_;  // by their number, counted from the gate
};

}  // namespace Vantor
