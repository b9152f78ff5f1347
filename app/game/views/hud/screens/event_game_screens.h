/*
 * Provides one screen template for event levels, with a small static struct for each event. The
 * template passes showing, hiding and destroying on to `GameScreenFrame`, and asks `TEvent` for
 * the background name, the picture and the way to quit.
 */
#pragma once

#include <string_view>

#include "app/game/views/hud/screens/game_screen.h"

namespace Vantor {

/// The screen of an event's levels. `TEvent` names the background, the event's own picture, and how the event is
/// given up when the player quits.
template <class TEvent>
class EventGameScreen final : public Screen<EmptyReferences>, public IGameScreen {
public:
    static constexpr PrefabType kPrefab{"GameScreen"};

    // The picture is a callback, asked for whenever the background is created, so it follows the
    // event's state at that time. It holds `views` by reference, so `views` must outlive the
    // screen.
    EventGameScreen(ICarViews& views, IGameHud& hud)
        : Screen(views, kPrefab),
          frame_(*this, views, hud, std::string(TEvent::kBackground), [&views] { return TEvent::Picture(views); }) {}

    IGameHud& Hud() const override { return frame_.Hud(); }
    void Quit() override { TEvent::Quit(Views()); }
    // Unlike the default screen, this offers the popup even while the level's input is disabled.
    CarViewType Back() override {
        return frame_.BackReachesLevel() ? CarViewType::QuitEventGamePopup : CarViewType::None;
    }
    void Destroy() override {
        // The frame gives up its background and hides the HUD before the screen's own object is
        // returned.
        frame_.Destroy();
        ReturnGameObject();
    }

private:
    void OnShow() override { frame_.Shown(); }
    void OnHidden() override { frame_.Hidden(); }

    GameScreenFrame frame_;
};

struct RewardRushGame {
    static constexpr std::string_view kBackground = "Board/BoardEventBgMain";
    static Sprite Picture(ICarViews& views);
    static void Quit(ICarViews& views);
};

struct RewardRushExtendedGame {
    static constexpr std::string_view kBackground = "Board/BoardRewardRushExtendedBgMain";
    static Sprite Picture(ICarViews& views);
    static void Quit(ICarViews& views);
};

struct TropicalAdventureGame {
    static constexpr std::string_view kBackground = "Board/BoardMiniEpisodeBgMain";
    // An empty sprite leaves the background's own picture in place.
    static Sprite Picture(ICarViews& /*views*/) { return {}; }
    static void Quit(ICarViews& views);
};

using RewardRushGameScreen = EventGameScreen<RewardRushGame>;
using RewardRushExtendedGameScreen = EventGameScreen<RewardRushExtendedGame>;
using TropicalAdventureGameScreen = EventGameScreen<TropicalAdventureGame>;

}  // namespace Vantor
