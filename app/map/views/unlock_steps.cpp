/*
 * Holds the steps of the entrance chain that introduce features as the player reaches them, and
 * the pointing hints of the first visit. A step checks the visit's flags, the player's level or an
 * unlock state and returns at once when they do not fit. Otherwise it shows a popup or runs a
 * lesson from a slot, mostly suspending until a callback arrives. Steps affect the rest of the
 * visit through `visit.state`, above all by setting Abort. The helpers in the unnamed namespace
 * find the boost that is due, cut the hole in the dimming and lead the player from the level
 * button to the play button.
 */
#include <algorithm>
#include <optional>

#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/model/enum_caster.h"
#include "app/foundation/input_service.h"
#include "app/game/contracts/i_level_start_popup.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_reward_rush_tutorial_service.h"
#include "app/map/contracts/i_visitable.h"
#include "app/map/views/map_avatar.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/steps.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/tutorial/contracts/i_tutorial_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/bounds.h"
#include "shared/core/callbacks.h"

namespace Vantor {

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): a step ends with its visit.
namespace {

using enum MapEntranceState;

// Time given to the start popup to settle before its button is measured for the hand.
constexpr float kPopupAppearsMs = 350;
constexpr int kHandOverPopup = PopupOrder::kOverLowest;

constexpr float kSpotSide = 300;  // that of "CircleCutOff", around a level button

int PlayerLevel(const Visit& visit) {
    return visit.shared.GameStateService().Level();
}

/// The popup leads into the player's level, so the visit ends with it.
void ShowFullScreenUnlock(Visit& visit, FullScreenUnlockPopupType type, Callback onClose = {}) {
    const auto board = visit.shared.BoardService().GetBoard(PlayerLevel(visit));
    // Abort is added only when the popup reports that it was shown; otherwise the visit goes on.
    // Nothing waits for the popup here, so `onClose` may run after the step has ended and must not
    // refer to the visit.
    if (visit.views.Popups().Tutorial().ShowFullScreenUnlockPopup(board, type, std::move(onClose))) visit.Add(Abort);
}

// Gives the first match in the order of the settings, or NONE. A boost with the new flow is due on
// its unlock level, any other one level later: with unlockLevel 10 that is level 10 or level 11.
BoostType BoostToUnlock(const Visit& visit) {
    for (const auto& boost : visit.shared.SettingsService().GetBoosts()) {
        if (PlayerLevel(visit) == boost->unlockLevel + (boost->newUnlockFlow ? 0 : 1)) return boost->Type();
    }
    return BoostType::NONE;
}

Task<> ExplainTheMap(Visit& visit) {
    const Task<> read = UntilCalled(visit.Life(), [&](auto done) {
        visit.views.Popups().Tutorial().ShowTextTutorial("FTUE_Button_Next", "FTUE_Map_Description_01", 0,
                                                         PopupAlignment::ICON_RIGHT, done);
    });
    // Set before the task is handed back, so the hole is in place while the caller waits for the
    // popup to report.
    visit.views.CarView().Blend().SetCutOff(visit.views.Screens().MenuScreen().Go().At("CutOff"));
    return read;
}

/// The upright box around what the node and its children draw in the world.
Rect SpriteBounds(Node root) {
    // Empty until the first sprite, so that the union does not stretch to the origin. Boxes (4,
    // 4)-(6, 6) and (5, 5)-(8, 7) give (4, 4)-(8, 7). With no sprite the result is a default Rect,
    // and LightUp checks for an empty one.
    std::optional<Rect> bounds;
    for (const Ref<SpriteRenderer>& sprite : root.GetAllInChildren<SpriteRenderer>()) {
        const Rect drawn = BoundsOf(sprite->LocalBounds(), sprite->GetNode().LocalToWorld());
        bounds = bounds ? Rect{glm::min(bounds->min, drawn.min), glm::max(bounds->max, drawn.max)} : drawn;
    }
    return bounds.value_or(Rect{});
}

/// Lights the button and the player's marker, which stands above it, in one round hole.
void LightUp(Node spot, Vec2 button, const MapAvatar* marker) {
    // The plain hole around the button, which stays as it is when there is no marker or the marker
    // draws nothing.
    spot.SetSize(Vec2(kSpotSide));
    spot.SetPosition(button);
    if (marker == nullptr) return;
    const Rect drawn = SpriteBounds(marker->Go());
    if (drawn.Empty()) return;
    // Half the hole's width in the world, while kSpotSide is in the units of SetSize; their ratio
    // converts the final radius back.
    const float buttonRadius = spot.WorldRect().Width() / 2;
    // Halfway between the button and the middle of the marker's top edge. The first radius keeps
    // the button's whole circle inside, and the corners can only widen it.
    const Vec2 centre = (button + Vec2(drawn.Center().x, drawn.max.y)) / 2.0F;
    float radius = buttonRadius + glm::distance(centre, button);
    for (const Vec2 corner : {drawn.min, drawn.max, Vec2(drawn.min.x, drawn.max.y), Vec2(drawn.max.x, drawn.min.y)}) {
        radius = std::max(radius, glm::distance(centre, corner));
    }
    // For a button at (0, 0) with radius 1.5 and a marker box (-0.5, 0)-(0.5, 3), the centre is
    // (0, 1.5) and the radius 1.5 + 1.5 = 3. The corners lie about 1.58 away, so 3 stands and the
    // side becomes 300 * 3 / 1.5 = 600.
    spot.SetSize(Vec2(kSpotSide * radius / buttonRadius));
    spot.SetPosition(centre);
}

/// A lesson's hint would stand over the buttons of an open popup, which a synchronisation may have left to it.
Task<> UntilNoPopupIsOpen(Visit& visit) {
    PopupsManager& popups = visit.views.Popups().Manager();
    if (!popups.Active()) co_return;
    // Ends with this coroutine, and the subscription with it, so later popups do not call a
    // finished wait.
    const Lifetime listening(visit.Life());
    co_await UntilCalled(visit.Life(), [&](auto closed) {
        popups.OnPopupHide().Subscribe(listening, [&popups, closed](IPopup&) {
            // One popup may close while another is open, so the wait ends only when the manager
            // has none left.
            if (!popups.Active()) closed();
        });
    });
}

/// Gives the start popup that the player has opened.
Task<PopupPtr> PointAtLevel(Visit& visit, int level) {
    PopupsManager& popups = visit.views.Popups().Manager();
    const Vec2 button = visit.map.Provider().GetButtonPosition(level);
    const Node spot =
        visit.shared.PrefabService().GetActive(kPooledPrefab, "CircleCutOff", visit.views.Layers().GetPopupCanvas());
    LightUp(spot, button, visit.map.AvatarController().PlayerAvatar());
    visit.views.CarView().Blend().ShowWithCustomCutOff(spot, visit.shared.SpriteFactoryService().Get("UI/Circle"),
                                                       IBlend::kDefaultColor);
    visit.views.HandDrawer().Draw(button, false);
    visit.views.HandDrawer().Say(visit.shared.TranslationService().Translate("FTUE_Map_TapLevel", {{"level", level}}),
                                 spot.WorldRect());
    // Runs once the start popup has opened or the visit is dropped. It captures the views and the
    // spot rather than the visit, which may be gone by then.
    const Finally stopPointing(visit.views.Life(), [&views = visit.views, spot] {
        views.CarView().HideBlend();
        views.HandDrawer().Undraw();
        views.ApplicationServices().PrefabService().Return(spot);
    });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): `stopPointing` owns its callback.
    visit.services.InputService().Activate();
    // Of the level buttons, only the one under the hand can be tapped.
    visit.map.InputBlockade().EnableOnly(level);

    const Lifetime listening(visit.Life());
    co_await UntilCalled(visit.Life(), [&](auto opened) {
        // Other popups may show in the meantime; only a level start popup ends the wait.
        popups.OnPopupShow().Subscribe(listening, [opened](IPopup& popup) {
            if (dynamic_cast<ILevelStartPopup*>(&popup) != nullptr) opened();
        });
    });
    // Read straight after the wait, while the popup that has just opened is the manager's active
    // one. PointAtPlay relies on that.
    co_return popups.Active();
}

Task<> PointAtPlay(Visit& visit, PopupPtr popup) {
    // The popup must be present and must be a level start popup: a reference cast throws for
    // another type.
    const auto& start = dynamic_cast<const ILevelStartPopup&>(*popup);
    // Stays empty until `point` has run, so the guard unlocks the close button only if it was
    // locked. Declared before the guard, it is still alive when the guard reads it.
    Ref<Button> close;
    const Finally stopPointing(visit.views.Life(), [&views = visit.views, &close] {
        views.HandDrawer().Undraw();
        if (close) close->SetInteractable(true);
    });

    // Covers both the delayed call and the subscription. If the popup goes before the delay is
    // over, the call is dropped and cannot lock the button or draw the hand after the clean-up.
    const Lifetime open(visit.Life());
    const auto point = [&] {
        close = start.CloseButton();
        close->SetInteractable(false);
        visit.views.HandDrawer().Draw(start.CurrentButton()->GetNode().WorldRect().Center(), false, Vec3(0),
                                      kHandOverPopup);
        visit.views.HandDrawer().Say(visit.shared.TranslationService().Translate("FTUE_Map_TapPlay"),
                                     start.CurrentButton()->GetNode().WorldRect(), {popup->Go()});
    };
    visit.shared.Rx().DelayMilliseconds(open, point, kPopupAppearsMs);
    co_await UntilCalled(visit.Life(), [&](auto hidden) {
        // Compares addresses, so the hiding of another popup does not end the step.
        visit.views.Popups().Manager().OnPopupHide().Subscribe(open, [hidden, ours = popup.get()](IPopup& gone) {
            if (&gone == ours) hidden();
        });
    });
}

}  // namespace

Task<> Entrance::UnlockFbPopupAction(Visit& visit) {
    const MapViewServices& services = visit.services;
    IApplicationServices& shared = visit.shared;
    // Either flag is enough. The level below must match exactly, so the offer is made on that one
    // level and only while the helper reports a first login.
    if (!visit.Has(Conquer) && !visit.Has(Won)) co_return;
    if (shared.GameStateService().GameState().Level() != shared.SettingsService().GetParameters().fbLoginPopupLevel ||
        !services.FacebookService().ServiceHelper().FirstTimeLogin()) {
        co_return;
    }
    visit.views.BackPressHandler().SetEnabled(true);
    co_await UntilCalled(visit.Life(), [&](auto done) {
        // Synchro is added only if the popup was really shown.
        if (visit.views.Popups().Social().ShowFbLoginPopup(done, OpenActionType::Auto)) visit.Add(Synchro);
    });
}

// The slot is filled only in a game with a daily spin. The lesson is due while the spin is in the
// View state, which the lesson itself ends by unlocking it in full.
bool Entrance::IsSpinTutorialDue(const MapScreen& map) {
    return map.Views().Find<IVisitable, SpinTutorialSlot>() != nullptr &&
           map.ApplicationServices().UnlockService().Spin().State() == UnlockState::View;
}

Task<> Entrance::UnlockSpinAction(Visit& visit) {
    if (!IsSpinTutorialDue(visit.map)) co_return;
    co_await UntilNoPopupIsOpen(visit);
    co_await visit.views.Get<IVisitable, SpinTutorialSlot>().Accept(visit.Life(), visit.state);
}

bool Entrance::IsRewardRushTutorialDue(const MapScreen& map) {
    return map.Views().Find<IVisitable, RewardRushTutorialSlot>() != nullptr &&
           map.Services<MapViewServices>().RewardRushTutorial().ShouldBlockRewardRushes() &&
           map.ApplicationServices().UnlockService().RewardRush().State() == UnlockState::View;
}

Task<> Entrance::UnlockRewardRushAction(Visit& visit) {
    if (!IsRewardRushTutorialDue(visit.map)) co_return;
    co_await UntilNoPopupIsOpen(visit);
    // The tutorial event is activated before the live op is updated, so that the update already
    // finds it.
    visit.services.RewardRushTutorial().ActivateTutorialEvent();
    visit.services.LiveOps().RewardRush().Activator().TryUpdateLiveOp();
    // Set before the lesson starts: the lesson receives `visit.state` by reference, and the chain
    // stops after it. The spin step adds no Abort.
    visit.Add(Abort);
    co_await visit.views.Get<IVisitable, RewardRushTutorialSlot>().Accept(visit.Life(), visit.state);
}

Task<> Entrance::UnlockGarageAction(Visit& visit) {
    const int unlockLevel = visit.shared.SettingsService().GetGatekeeper().garageUnlockLevel;
    if (!visit.Has(Conquer) || PlayerLevel(visit) != unlockLevel) co_return;
    // The garage unlocks when the popup closes, which may be after this step, so the callback
    // holds the garage service and not the visit.
    ShowFullScreenUnlock(visit, FullScreenUnlockPopupType::Garage,
                         [&garage = visit.shared.UnlockService().Garage()] { garage.Unlock(UnlockState::Full); });
}

Task<> Entrance::UnlockBoostAction(Visit& visit) {
    const BoostType boost = BoostToUnlock(visit);
    if (!visit.Has(Conquer) || boost == BoostType::NONE) co_return;
    visit.views.BackPressHandler().SetEnabled(true);
    // With the new flow the avatar walks all the way before a full screen popup that may end the
    // visit. Otherwise it stops halfway, the popup explains the boost, and the walk is then
    // finished.
    if (visit.shared.BoostService().IsNewBoosterFlowApplicable(boost)) {
        co_await WalkOn(visit, Walk::Home);
        ShowFullScreenUnlock(visit, EnumCaster::GetFullScreenPopupType(boost));
        co_return;
    }
    co_await WalkOn(visit, Walk::Halfway);
    co_await UntilCalled(visit.Life(),
                         [&](auto done) { visit.views.Popups().Tutorial().ShowBoostUnlock(boost, done); });
    // Locked once the popup has closed, so that no tap on the map interrupts the second half of
    // the walk.
    visit.map.LockInput();
    co_await UntilCalled(visit.Life(), [&](auto done) { visit.map.AvatarController().AnimateFromHalfwayToEnd(done); });
}

Task<> Entrance::FirstTimeOnLandingPageAction(Visit& visit) {
    const int level = PlayerLevel(visit);
    // The exchange stands first so that it runs on each call. The first visit uses up the chance
    // even when it has no Conquer or the level does not fit. If the provider gives 3, the lesson
    // belongs to level 4.
    if (std::exchange(visit.memory.hadFirstVisit, true) || !visit.Has(Conquer) ||
        level != visit.services.TutorialService().FTUEProvider().NoLandingPageBetweenLevels() + 1) {
        co_return;
    }
    // Replaces all the flags, where Add would keep the earlier ones.
    visit.state = Abort;
    visit.map.DisableMapInteraction();
    visit.map.EpisodesController().Key().DisableButtons();
    // Map and key buttons come back however the lesson ends, also when the visit is dropped
    // halfway.
    const Finally enableButtons(visit.views.Life(), [&map = visit.map] {
        map.EnableMapInteraction();
        map.EpisodesController().Key().EnableButtons();
    });
    co_await ExplainTheMap(visit);
    // The inner wait finishes first, so the hole and the hand over the map are gone before the
    // hand moves to the popup.
    co_await PointAtPlay(visit, co_await PointAtLevel(visit, level));
}

Task<> Entrance::UnlockWinStreakEventAction(Visit& visit) {
    // No condition is tested here: the introduction decides for itself and can change the visit's
    // flags through the reference.
    if (auto* const step = visit.views.Find<IVisitable, WinStreakIntroductionSlot>()) {
        co_await step->Accept(visit.Life(), visit.state);
    }
}

// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

}  // namespace Vantor
