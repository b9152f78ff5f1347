/*
 * Keeps the gate's banner and the clouds beyond it only while they are near the camera's view.
 * ShowAt and Setup store a height on the map, and the two Refresh methods compare it with what the
 * screen has in view, so they have to run as the camera moves.
 */
#include "app/map/views/episodes/episode_gate.h"

#include <algorithm>
#include <cmath>

#include "app/common/contracts/i_application_services.h"
#include "app/map/views/map_screen.h"

namespace Vantor {

namespace {

constexpr float kBannerHeight = 3.6F;
constexpr float kCloudsOffset = 8.55F;
constexpr float kFirstCloudOffset = 7.2F;

}  // namespace

EpisodeBanner::EpisodeBanner(MapScreen& screen) : View(screen.Views(), kPrefab), screen_(screen) {}

void EpisodeBanner::ShowAt(std::string name, float positionY) {
    // Hiding first makes Show go through OnShow again, where the new name and height are applied.
    Hide();
    name_ = std::move(name);
    positionY_ = positionY;
    Show();
}

void EpisodeBanner::Refresh() {
    const auto [bottom, top] = screen_.InView();
    // A banner reaches up from its place: it can still be seen while its place is a little below the screen.
    positionY_ >= bottom - kBannerHeight&& positionY_ <= top ? Show() : Hide();
}

void EpisodeBanner::OnShow() {
    SetLockit(Go().GetInChildren<Label>(), name_);
    Go().SetParent(screen_.MapParent());
    Go().SetLocalPosition(Vec3(0, positionY_, 0));
}

// The old clouds have to go first: Refresh skips the numbers it already holds, so they would stay
// at the old height.
void EpisodeClouds::Setup(float bannerPosition) {
    Destroy();
    lowest_ = bannerPosition + kFirstCloudOffset;
}

void EpisodeClouds::Refresh() {
    const auto [bottom, top] = screen_.InView();
    // Takes one cloud more than the view needs at either end. With lowest_ at 10 and a view from
    // 30 to 45, first is 3 - 1 = 2 and last is 4 + 1 = 5. Far below the gate last is negative, and
    // no cloud is kept.
    const int first = std::max(0, static_cast<int>(std::ceil((bottom - lowest_) / kCloudsOffset)) - 1);
    const int last = static_cast<int>(std::floor((top - lowest_) / kCloudsOffset)) + 1;
    KeepOnly(first, last);
    for (int number = first; number <= last; ++number) {
        if (clouds_.contains(number)) continue;
        const float y = lowest_ + static_cast<float>(number) * kCloudsOffset;
        const Node cloud = clouds_[number] = screen_.Place("Clouds", {0, y});
        cloud.SetLocalPosition(Vec3(0, y, y / 100));
    }
}

// Both ends are included, so the range from 0 to -1 that Destroy passes is empty and returns every
// cloud.
void EpisodeClouds::KeepOnly(int first, int last) {
    std::erase_if(clouds_, [&](const auto& cloud) {
        const bool goes = cloud.first < first || cloud.first > last;
        if (goes) screen_.ApplicationServices().PrefabService().Return(cloud.second);
        return goes;
    });
}

}  // namespace Vantor
