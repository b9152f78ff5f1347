/*
 * Gives a game without a map the objects that other code still asks for. One object plays the
 * screen, its entrance, its elements holder and its manager, so the accessors return the object
 * itself. Clicks and play requests on it do nothing. The page is a bare node that the menu can
 * show and hide.
 */
#pragma once

#include "app/contracts/map/i_map_entrance.h"
#include "app/contracts/map/i_map_screen.h"
#include "app/contracts/ui/i_car_views.h"
#include "app/contracts/ui/i_screen.h"
#include "engine/scene/scene.h"

namespace Vantor {

// The map of a game that has none: nothing to load, and a blank page between the menu's bars.

class EmptyMapScreen final : public IMapScreen, IMapEntrance, IMapElementsHolder, IMapManager {
public:
    // Open to subscribers, but nothing in this class raises the enter or the exit event.
    Event<>& OnMapEnter() override { return onMapEnter_; }
    Event<>& OnMapExit() override { return onMapExit_; }
    // AppRestart asks this before a restart; with this map, only a running game permits one.
    bool IsVisible() const override { return false; }
    IMapEntrance& MapEntrance() override { return *this; }
    IMapElementsHolder& ElementsHolder() override { return *this; }
    IMapManager& MapManager() override { return *this; }
    // Completion is reported before Init returns, so callers must be ready for it within the call.
    void Init(Callback onComplete) override { CallIfSet(onComplete); }
    void ReloadMap(Callback onComplete) override { CallIfSet(onComplete); }
    int LastLevel() const override { return 0; }
    void Clicked(int, LevelStartSource) override {}
    void PlayLastAvailable() override {}
    void OnWonPlayNext() override {}
    void OnWonClose() override {}
    void EnableMapInteraction() override {}
    void DisableMapInteraction() override {}
    // The position passes through without limits: 250 in gives 250 out.
    float MinMaxPosition(float y) const override { return y; }

private:
    int MapEntranceCounter() const override { return 0; }
    void AddState(MapEntranceState) override {}
    bool Contains(MapElementType) const override { return false; }
    void Add(MapElementType) override {}
    void Destroy() override {}

    Event<> onMapEnter_;
    Event<> onMapExit_;
};

class EmptyMapPage final : public ISubScreen {
public:
    explicit EmptyMapPage(ICarViews& views) : go_(views.Services().GetScene().Create("EmptyMapPage")) {}

    SubScreenType Type() const override { return SubScreenType::Map; }
    int Order() const override { return 1; }
    CarViewType Back() override { return CarViewType::QuitAppPopup; }
    Node Go() const override { return go_; }
    // From here on Show, Hide and IsShown act on the new node.
    void SetGo(Node go) override { go_ = go; }
    // Read from the node itself, so no second flag can disagree with it.
    bool IsShown() const override { return go_.ActiveSelf(); }
    void Show() override { go_.SetActive(true); }
    void Hide() override { go_.SetActive(false); }
    void EnableButtons() override {}
    void DisableButtons() override {}

private:
    Node go_;
};

}  // namespace Vantor
