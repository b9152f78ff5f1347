/*
 * Runs the settings ring from opening, through its closing animation, to the action the player
 * picked in it. `Show` and `Hide` only start a change. A choice of restart or exit is stored in
 * `state_` and carried out in `OnClosed`, when the animator reports that the ring has shut.
 * `isExtended_` drops as closing begins, while the node stays active until it ends, and the two
 * together keep a second opening or closing from cutting in.
 */
#include "app/game/views/hud/settings_ring.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/event_service.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_game.h"
#include "app/game/views/hud/running_level.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {
namespace {

// The event game types have no restart, and every other type does.
bool CanRestart(GameType type) {
    return type != GameType::RewardRush && type != GameType::RewardRushExtended && type != GameType::TropicalAdventure;
}

}  // namespace

SettingsRing::SettingsRing(ICarViews& views, Callback onHide)
    : BaseGui(views.ApplicationServices().AudioService()), views_(views), onHide_(std::move(onHide)) {
    SetGo(views.ApplicationServices().PrefabService().Get({"SettingsRing"}, views.Layers().GetCanvas()));
    // `OnClosed` hangs on this animation event, so without it the ring would stay active and a
    // stored choice would never be carried out.
    Go().Require<Animator>()->On(Life(), "RingClosed", [this] { OnClosed(); });

    AddOnClickEvent([this] { Hide(); });  // a tap anywhere else
    AddOnClickEvent("Safe/Ring/SoundButton", [this] { Toggle(CarAudioType::Sfx); });
    AddOnClickEvent("Safe/Ring/MusicButton", [this] { Toggle(CarAudioType::Music); });
    AddOnClickEvent("Safe/Ring/ResetButton", [this] { Choose(SettingsRingState::Reset, "retry"); });
    AddOnClickEvent("Safe/Ring/ExitButton", [this] { Choose(SettingsRingState::Exit, "terminate"); });
}

void SettingsRing::Show() {
    IPlayService& play = views_.Services<GameViewServices>().PlayService();
    // `IsShown` stays true during the closing animation, so a tap in that time does not reopen the
    // ring.
    if (IsShown() || !IsLevelInteractive(play)) return;

    EnableButtons();
    ShowSwitches();
    isExtended_ = true;
    const bool canRestart = CanRestart(play.Manager()->GameType());
    // Set on each opening, because the same ring serves levels of different game types.
    GetChild("Safe/Ring/ResetButton").SetActive(canRestart);
    Go().SetActive(true);
    // Triggered after `SetActive(true)`, and only for the layout without the reset button. With
    // the button there, no trigger is set.
    if (!canRestart) Go().Require<Animator>()->SetTrigger("showInWithoutReset");

    views_.CarView().ShowBlend();
    // Announces the ring as a popup, which among other things closes an open tip panel.
    views_.ApplicationServices().EventService().PopupChanged(PopupType::SETTINGS);
    Report("options_opened");
}

void SettingsRing::Hide() {
    // Makes a repeated call harmless: only the first one after an opening sets the trigger and
    // runs `onHide_`.
    if (!std::exchange(isExtended_, false)) return;
    DisableButtons();
    Go().Require<Animator>()->SetTrigger("showOut");
    // Runs after `isExtended_` has been cleared, so a callback that asks `IsExtended()` already
    // gets false.
    onHide_();
}

void SettingsRing::OnClosed() {
    // Comes first so that `IsShown()` is false before `Back()` is called below.
    Go().SetActive(false);
    // A popup that has come up meanwhile has the blend, and the board's attention.
    if (!views_.Popups().Manager().Active()) {
        views_.CarView().HideBlend();
        views_.ApplicationServices().EventService().PopupChanged(PopupType::NONE);
    }

    // Taking the choice also resets it, so a later plain close does not repeat an old exit or
    // restart.
    const SettingsRingState chosen = std::exchange(state_, SettingsRingState::Default);
    // The level may have ended while the ring was closing, and then the choice is dropped.
    if (const auto game = GameInPlay(views_.Services<GameViewServices>().PlayService())) {
        if (chosen == SettingsRingState::Exit) views_.Screens().Back();
        // With the targets already complete, the level is not offered for restart.
        if (chosen == SettingsRingState::Reset && !game->Controller().TargetController().IsComplete()) {
            views_.Popups().Losing().ShowResetLevel();
        }
    }
    Report("close");
}

void SettingsRing::ShowSwitches() {
    const SpriteService& sprites = views_.ApplicationServices().SpriteFactoryService();
    const UiType sound = AudioService().IsSoundOn() ? UiType::SoundOn : UiType::SoundOff;
    const UiType music = AudioService().IsMusicOn() ? UiType::MusicOn : UiType::MusicOff;
    GetPlaceholder("Safe/Ring/SoundButton/Icon")->SetSprite(sprites.Get(sound));
    GetPlaceholder("Safe/Ring/MusicButton/Icon")->SetSprite(sprites.Get(music));
}

void SettingsRing::Toggle(CarAudioType type) {
    const bool isMusic = type == CarAudioType::Music;
    // Reads the current setting and flips it, so the service stays the only holder of the on and
    // off state. The ring stays open, and `ShowSwitches` redraws both icons afterwards.
    if (isMusic ? AudioService().IsMusicOn() : AudioService().IsSoundOn()) {
        AudioService().Disable(type);
        Report(isMusic ? "music_turned_off" : "sound_turned_off");
    } else {
        AudioService().Enable(type);
        Report(isMusic ? "music_turned_on" : "sound_turned_on");
    }
    ShowSwitches();
}

void SettingsRing::Choose(SettingsRingState state, std::string_view event) {
    // Stored before `Hide`, because `OnClosed` reads it. The event is reported at once, and
    // "close" follows when the animation is done, so leaving gives "terminate" and then "close".
    state_ = state;
    Hide();
    Report(event);
}

void SettingsRing::Report(std::string_view event) const {
    views_.ApplicationServices().AnalyticsService().Helper().OptionsGameplayEvent(event);
}

}  // namespace Vantor
