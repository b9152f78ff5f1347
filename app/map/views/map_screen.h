#pragma once

#include <optional>
#include <utility>

#include "app/map/contracts/i_map_screen.h"
#include "app/map/views/avatar_controller.h"
#include "app/map/views/episodes/episodes_controller.h"
#include "app/map/views/episodes/map_info_provider.h"
#include "app/map/views/episodes/map_manager.h"
#include "app/map/views/map_elements.h"
#include "app/map/views/map_entrance.h"
#include "app/map/views/map_input_blockade.h"
#include "app/ui/contracts/i_car_views.h"
#include "engine/scene/scene.h"

namespace Vantor {

/// Owns the parts of the map, which reach each other through it, and turns a chosen level into its start popup.
/// `MapView` is the page of the menu that shows it. The menu screen must exist first.
class MapScreen final : public IMapScreen {
public:
    explicit MapScreen(ICarViews& views);

    Event<>& OnMapEnter() override { return onMapEnter_; }
    Event<>& OnMapExit() override { return onMapExit_; }
    bool IsVisible() const override { return isVisible_; }
    void OnEnter();
    void OnExit();
    /// Gives the camera a segment's width, and lays the map out again if the screen has changed its shape since it
    /// was last laid out, as at start. True if it has.
    bool FitScreen();

    void Init(std::function<void()> onComplete) override;
    void ReloadMap(std::function<void()> onComplete) override;

    // The parts.
    ICarViews& Views() const { return views_; }
    IApplicationServices& ApplicationServices() const { return views_.ApplicationServices(); }
    template <class Part>
    Part Services() const {
        return views_.Services<Part>();
    }
    LifetimeRef Life() const { return views_.Life(); }
    /// Throws before the first `ReloadMap`; each one replaces it.
    const MapInfoProvider& Provider() const { return provider_.value(); }
    IMapEntrance& MapEntrance() override { return entrance_; }
    MapElementsHolder& ElementsHolder() override { return elementsHolder_; }
    Vantor::MapManager& MapManager() override { return mapManager_; }
    Vantor::AvatarController& AvatarController() { return avatarController_; }
    Vantor::EpisodesController& EpisodesController() { return episodesController_; }
    MapInputBlockade& InputBlockade() { return inputBlockade_; }
    /// The parent of everything on the map; active only while the map is shown.
    Node MapParent() const { return mapParent_; }
    /// An active, pooled instance of a template, standing on the map.
    Node Place(std::string_view prefab, Vec2 position) const;

    // Choosing a level.
    int LastLevel() const override { return lastLevel_; }
    void Clicked(int level, LevelStartSource source) override;
    /// The player's level after a first win, or else the one after the level that was played.
    void PlayNext(bool conquer);
    void PlayLastAvailable() override;
    void SetLastLevelFromEndlessLevels(int level) { lastLevel_ = level; }
    void OnWonPlayNext() override;
    void OnWonClose() override;

    // Input.
    void EnableMapInteraction() override;
    void DisableMapInteraction() override;
    /// Switches the world's input off and lays an invisible blend over the interface.
    void LockInput();
    void UnlockInput();

    // The camera.
    Node CameraNode() const;
    float CameraY() const { return CameraNode().Position().y; }
    void SetCameraY(float y) const { CameraNode().SetPosition(Vec2(0, y)); }
    /// The heights of the screen's lower and upper edge.
    std::pair<float, float> InView() const;
    /// Where the camera was when a level was last chosen; after `Init`, the height of the player's level.
    float StartPosition() const { return startPosition_; }
    /// The height of the level that was just won.
    float ScrollPosition() const { return scrollPosition_; }
    float MinMaxPosition(float y) const override;
    /// Its lowest and highest y under a finger.
    Vec2 GetCameraRange() const;
    /// While one runs, the camera may go below the first level.
    bool HasProgressEvent() const;

private:
    int GetLastLevel() const;
    float GetNextBoardPosition() const { return Provider().GetButtonPosition(GetLastLevel()).y; }
    bool OpenLevelStartIfCan(LevelStartSource source);
    float Ortho() const;

    ICarViews& views_;
    Node mapParent_;
    Event<> onMapEnter_;
    Event<> onMapExit_;
    bool isVisible_ = false;
    int lastLevel_ = 0;
    float startPosition_ = 0;
    float scrollPosition_ = 0;
    std::optional<MapInfoProvider> provider_;
    MapInputBlockade inputBlockade_;
    Vantor::AvatarController avatarController_;
    Vantor::MapManager mapManager_{*this};
    MapElementsHolder elementsHolder_{*this};
    Vantor::EpisodesController episodesController_{*this};
    Vantor::MapEntrance entrance_{*this};
};

}  // namespace Vantor
