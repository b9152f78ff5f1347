/*
 * Ties a tutorial's changes to one game, so that they can be taken back at any moment. Steps enter
 * an effect through one of the `Hold` methods; a cue, the returned call or `Clear` undoes it,
 * whichever comes first. The stage also turns the board's spawn and move events into a single
 * `OnMove` for a car, on which steps can wait.
 */
#include "app/tutorial/tutorial_stage.h"

#include "app/game/contracts/i_game_screens.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/tutorial/contracts/tutorial_view_services.h"
#include "app/ui/popups_manager.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

TutorialPeers PeersOf(const IApplicationServices& services) {
    return {.runtime = services.GetRuntime(),
            .rx = services.Rx(),
            .prefs = services.PlayerPrefs(),
            .boosts = services.BoostService(),
            .settings = services.SettingsService(),
            .analytics = Late<IAnalyticsService>(services),
            .ghosts = {.rx = services.Rx(),
                       .prefabs = services.PrefabService(),
                       .sprites = services.SpriteFactoryService(),
                       .tweens = services.TweenService(),
                       .effects = services.CarAnimationService()}};
}

}  // namespace

TutorialStage::TutorialStage(ICarViews& views, IGame& game)
    : views_(views),
      peers_(PeersOf(views.ApplicationServices())),
      game_(game.shared_from_this()),
      lifetime_(game.Life()) {
    IPlayedLevel& board = game.Controller();
    board.SpawnController().OnBeforeSpawn().Subscribe(lifetime_,
                                                      [this](PlayerInputType, Point) { moveIsRunning_ = true; });
    board.MoveController().OnMoveFinished().Subscribe(lifetime_, [this] {
        // The flag is cleared as it is read: if one car's move finishes three times, the first
        // finish invokes `onMove_` and the other two find false.
        if (std::exchange(moveIsRunning_, false)) onMove_.Invoke();
    });
}

IGameHud& TutorialStage::Hud() const {
    return Services<TutorialViewServices>().ViewService().Hud();
}

void TutorialStage::Effect::Undo() {
    // The waiting ends first, so no cue can fire for an effect that is being undone. Emptying
    // `undo` before the call makes a second or nested `Undo` do nothing.
    waiting.End();
    CallIfSet(std::exchange(undo, {}));
}

Callback TutorialStage::Hold(Callback undo) {
    // The call refers to the effect inside the list. A `std::list` keeps its elements in place as
    // it grows, and undone effects stay in it, so the reference holds as long as the stage does.
    return [&effect = effects_.emplace_back(lifetime_, std::move(undo))] { effect.Undo(); };
}

void TutorialStage::HoldUntil(unsigned cues, Callback undo, Callback then) {
    Effect& effect = effects_.emplace_back(lifetime_, std::move(undo));
    const auto end = [&effect, then = std::move(then)](const auto&...) {
        effect.Undo();
        CallIfSet(then);
    };
    // The chosen cues share `effect.waiting`, so the first to come silences the others. For
    // `kSpawn | kBoosterChosen`, which is 5, `5 & kPopupHide` is 0 and popups are ignored. With no
    // cue the effect stands until `Clear`.
    if ((cues & kSpawn) != 0) game_->Controller().SpawnController().OnBeforeSpawn().Subscribe(effect.waiting, end);
    if ((cues & kPopupHide) != 0) views_.Popups().Manager().OnPopupHide().Subscribe(effect.waiting, end);
    if ((cues & kBoosterChosen) != 0) {
        // Not the button's click: one that comes before the board is ready chooses nothing.
        game_->Boost().OnBoostSelected().Subscribe(effect.waiting, [end](BoostType type) {
            if (type != BoostType::NONE) end();
        });
    }
}

void TutorialStage::HoldPopup(const PopupPtr& popup) {
    // The weak pointer does not keep a closed popup alive, and the search through the stack leaves
    // alone one that has been hidden already.
    Hold([&popups = views_.Popups().Manager(), held = std::weak_ptr(popup)] {
        const PopupPtr open = held.lock();
        const auto& stack = popups.PopupStack();
        if (std::find(stack.begin(), stack.end(), open) != stack.end()) popups.Hide(open.get());
    });
}

Callback TutorialStage::HoldFreeBooster(BoostType type, bool labelledFree) {
    const auto set = [this, type, labelledFree](bool isFree) {
        peers_.boosts.SetInfinite(type, isFree);
        IBoostPanel& panel = Hud().BoostPanel();
        labelledFree ? panel.SetIsFreeBoost(type, isFree) : panel.SetInfinite(type, isFree);
    };
    set(true);
    return Hold([set] { set(false); });
}

void TutorialStage::Clear() {
    // Ended before the undoing, so that hiding a popup or resetting a booster here cannot set off
    // a cue's `then` or another `OnMove`.
    lifetime_.End();
    for (auto effect = effects_.rbegin(); effect != effects_.rend(); ++effect) effect->Undo();
}

}  // namespace Vantor
