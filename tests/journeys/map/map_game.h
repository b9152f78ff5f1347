#pragma once

#include <fmt/format.h>

#include "app/common/contracts/i_car_services.h"
#include "app/foundation/input_service.h"
#include "app/map/views/map_screen.h"
#include "app/ui/car_screens.h"
#include "tests/journeys/support/playing_game.h"
#include "tests/support/folders.h"

namespace Vantor {

/// The whole game, with the map on the screen and waiting for the player.
class MapGame : public PlayingGame {
public:
    explicit MapGame(int level, const Edit& edit = {}, PixelSize screen = HeadlessOptions().size)
        : PlayingGame(level, edit, screen) {
        ShowMap();
    }
    /// On the device and with what the launch prepares, before the map is shown.
    MapGame(const SavedPlayer& device, const Prepare& prepare, PixelSize screen)
        : PlayingGame(device, prepare, screen) {}

    MapScreen& Map() { return Views().Get<MapScreen>(); }

    void ShowMap() {
        Views().Screens().ShowMenu(SubScreenType::Map);
        WaitUntil([this] { return Services().InputService().IsActive(); }, "the map's input");
        Run(0.5F);
    }

    Vec2 PlaceOf(int level) { return Map().Provider().GetButtonPosition(level); }
    void LookAt(float y) {
        Map().SetCameraY(Map().MinMaxPosition(y));
        Step(2);
    }
    void TapLevel(int level) { TapWorld(PlaceOf(level)); }

    /// The active objects on the map that were made from a template.
    std::vector<Node> OnMap(std::string_view prefab) {
        std::vector<Node> found = Map().MapParent().Children();
        std::erase_if(found, [&](Node node) { return !node.ActiveSelf() || !node.Name().starts_with(prefab); });
        return found;
    }

    void Screenshot(std::string_view name) {
        SaveScreenshot(Testing::BuildFolder() / "screenshots" / fmt::format("map_{}.png", name));
    }
};

}  // namespace Vantor
