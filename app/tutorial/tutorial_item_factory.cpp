/*
 * Makes the actions of a lesson as TutorialItems, whose execute does the work when the step
 * reaches them. Custom wraps work that completes at once; the waiting items pass their onFinished
 * to a delay, a cue of the stage or a popup. Highlights, hands, ghosts and blends are handed to
 * the stage together with the call that undoes them. An item that captures this factory holds a
 * bare pointer, so the factory and its stage must outlive it.
 */
#include "app/tutorial/tutorial_item_factory.h"

#include <fmt/format.h>

#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game_hud.h"
#include "app/game/contracts/i_ribbon_panel.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/tutorial/tutorial_prompt_behaviour.h"
#include "app/ui/blend_drawer.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/hand_drawer.h"
#include "engine/runtime/runtime.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/boosters/moves_left_controller.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/setup/game_session.h"
#include "shared/log.h"

namespace Vantor {
namespace {

using enum TutorialStage::Cue;

// Seconds between the choice of a booster and the end of BoostHand; the blend stays up meanwhile.
constexpr float kHandDelay = 0.35F;
constexpr int kBoardHandOrder = 10;  // over the bubble

}  // namespace

// --- The course of a step

TutorialItem TutorialItemFactory::Custom(Callback action) {
    // An empty action is allowed, which is how Wait works. The finish comes inside the same call,
    // so a row of such items runs through in one go, each nested in the one before.
    return {[action = std::move(action)](const Callback& onFinished) {
        CallIfSet(action);
        onFinished();
    }};
}

TutorialItem TutorialItemFactory::Combined(TutorialItem alongside, TutorialItem deciding) {
    return {[alongside = std::move(alongside), deciding = std::move(deciding)](Callback onFinished) {
        // The finish of the first item goes nowhere, but it still has to be callable, since Custom
        // calls it without a test.
        alongside.execute([] {});
        deciding.execute(std::move(onFinished));
    }};
}

TutorialItem TutorialItemFactory::Delay(float seconds) {
    return {[this, seconds](Callback onFinished) {
        stage_.Peers().rx.Delay(stage_.Life(), std::move(onFinished), seconds);
    }};
}

TutorialItem TutorialItemFactory::WaitForPopupHide() {
    // There is nothing to undo here. The cue names no popup in particular.
    return {[this](Callback onFinished) { stage_.HoldUntil(kPopupHide, {}, std::move(onFinished)); }};
}

// --- The board

TutorialItem TutorialItemFactory::BoardHand(Point point, std::string words) {
    return {[this, point, words = std::move(words)](Callback onFinished) {
        IPlayedLevel& board = stage_.Game().Controller();
        // Checked before the hand is drawn or an arrow is blocked, so this way out leaves nothing
        // to undo.
        if (!board.ArrowModule().IsArrow(point)) {  // the player could neither go on nor leave
            Log::Error(fmt::format("The tutorial points at {},{}, which is no arrow", point.x, point.y));
            return onFinished();
        }
        HandDrawer& hand = stage_.Views().HandDrawer();
        hand.Draw(point, stage_.Game().View(), Vec3(0), kBoardHandOrder);
        if (!words.empty()) {
            // They leave the arrow in sight, and the way that its car drives.
            const IPositionProvider& places = stage_.Game().View().PositionProvider();
            const Vec2 half(places.GetFieldSize() / 2);
            // The end of the free way ahead of the arrow. With cells of 2 by 2, an arrow at (0,0)
            // and an end at (6,0), the area given to Say is (-1,-1) to (7,1). The min and max
            // there serve ways that run towards smaller coordinates.
            const Point end = board.FinderModule().Helper().GetLastEmptyPointByDirection(
                point, board.ArrowModule().GetDirection(point));
            const Vec2 from = places.GetPosition(point);
            const Vec2 to = places.GetPosition(end);
            // They keep apart from the HUD's panels and buttons, the free booster's and the settings button, which
            // stand on the game's canvas or over it; and, where the room allows, leave in sight what the lesson is
            // about: the board's cars and obstacles, and its other arrows.
            AroundTheHand around{.panels = stage_.Hud().PanelAreas()};
            // A tile can land in both lists. The arrow pointed at is left out of `arrows`, since
            // the way given to Say already covers its cell.
            for (const auto& tile : stage_.Game().Model().GameTiles()) {
                const Vec2 at = places.GetPosition(tile->Position());
                if (tile->Model()) around.pieces.push_back({at - half, at + half});
                if (tile->Position() != point && board.ArrowModule().IsArrow(tile->Position()))
                    around.arrows.push_back({at - half, at + half});
            }
            hand.Say(stage_.Views().ApplicationServices().TranslationService().Translate(words),
                     {glm::min(from, to) - half, glm::max(from, to) + half},
                     {stage_.Views().Layers().GetGameCanvas(), stage_.Views().CarView().SettingsRingButton().Go()},
                     around);
        }
        // With the other arrows blocked and the boosters off, the spawn that is waited for below
        // has to come from `point`.
        board.BlockedModule().EnableOnly(point);
        stage_.Hud().BoostPanel().Disable();
        // Frees every arrow and enables the boosters, whatever their state was before. It also
        // takes down the blend, which this item never draws but an earlier highlight may have.
        const auto undo = [this, &board] {
            stage_.Views().BlendDrawer().Undraw();
            stage_.Views().HandDrawer().Undraw();
            board.BlockedModule().EnableAll();
            stage_.Hud().BoostPanel().Enable();
        };
        stage_.HoldUntil(kSpawn, undo, std::move(onFinished));
    }};
}

TutorialItem TutorialItemFactory::GhostCar(Point point, GhostCarType type, FieldColor color) {
    return Custom([=, this] {
        const auto ghost = std::make_shared<MovePredictor>(stage_.Peers().ghosts, stage_.Game(), point, type, color);
        Subscription touches =
            stage_.Views().HandDrawer().OnHandTouched().Subscribe(stage_.Life(), [ghost] { ghost->Build(); });
        // The touches are cancelled before the ghost is disposed of, or a later touch of the hand
        // could build it again.
        stage_.HoldUntil(kSpawn, [ghost, touches]() mutable {
            touches.Cancel();
            ghost->Dispose();
        });
    });
}

TutorialItem TutorialItemFactory::PopupGhost(Point point, GhostCarType type, FieldColor color) {
    return Custom([=, this] {
        const auto ghost = std::make_shared<MovePredictor>(stage_.Peers().ghosts, stage_.Game(), point, type, color);
        // Shared, because the repeat test and the undo must see the same bool; a plain copy in the
        // test would stay true for good.
        const auto popupVisible = std::make_shared<bool>(true);
        ghost->Repeat([popupVisible] { return *popupVisible; }, kPopupGhostInterval);
        ghost->Build();
        stage_.HoldUntil(kPopupHide, [ghost, popupVisible] {
            *popupVisible = false;
            ghost->Dispose();
        });
    });
}

TutorialItem TutorialItemFactory::HandAndGhost(Point point, GhostCarType type, FieldColor color, std::string words) {
    // The ghost comes first, so that it listens for touches before the hand is drawn. BoardHand
    // decides the end: if `point` is no arrow it finishes at once, while the ghost is still held
    // until a spawn.
    return Combined(GhostCar(point, type, color), BoardHand(point, std::move(words)));
}

TutorialItem TutorialItemFactory::PromptBehaviour(Point point) {
    return Custom([this, point] {
        BehaviourController& behaviours = stage_.Game().Controller().BehaviourController();
        // Kept in a local first, so that the undo can refer to the object before the controller
        // owns it. Moving the pointer leaves the object at its address.
        auto prompt = std::make_unique<TutorialPromptBehaviour>(stage_.Views().HandDrawer(), stage_.Peers().rx,
                                                                stage_.Game(), std::vector{point});
        // A game that is destroyed detaches it by itself.
        stage_.HoldUntil(kSpawn, stage_.Game().Life().Guard(
                                     [&behaviours, &attached = *prompt] { behaviours.DetachBehaviour(attached); }));
        behaviours.AttachBehaviour(std::move(prompt));
    });
}

// --- Highlights

TutorialItem TutorialItemFactory::HighlightBoard() {
    return Custom([this] {
        BlendDrawer& blend = stage_.Views().BlendDrawer();
        blend.DrawBoard(*stage_.Game().SharedBoard(), stage_.Game().View());
        // Tied to a popup's hide alone; a car that is sent does not trigger this undo, unlike the
        // one in HighlightPositions.
        stage_.HoldUntil(kPopupHide, [&blend] { blend.Undraw(); });
    });
}

TutorialItem TutorialItemFactory::HighlightPositions(std::vector<Point> points, float blendAlpha) {
    return Custom([this, points = std::move(points), blendAlpha] {
        BlendDrawer& blend = stage_.Views().BlendDrawer();
        blend.Draw(points, stage_.Game().View(), blendAlpha);
        stage_.HoldUntil(kSpawn | kPopupHide, [&blend] { blend.Undraw(); });
    });
}

TutorialItem TutorialItemFactory::HighlightFields(std::function<bool(const FieldModel&)> predicate) {
    // The search runs in the capture, so when the item is made and not when its step starts. A
    // field that comes to match later is not lit. Positions are read only at execution, so the
    // field pointers must stay valid until then.
    return {[this, fields = stage_.Game().Controller().FinderModule().FindFields(predicate)](Callback onFinished) {
        std::vector<Point> cells;
        for (const FieldModel* field : fields) cells.push_back(field->Position());
        HighlightPositions(std::move(cells), BlendDrawer::kKeepAlpha).execute(std::move(onFinished));
    }};
}

TutorialItem TutorialItemFactory::HighlightUIElement(GameViewElement element, float blendAlpha) {
    return Custom([=, this] {
        stage_.Views().BlendDrawer().Draw(BlendDrawerSize::Full, blendAlpha);
        stage_.Hud().ChangeLayer(element, LayerType::TutorialCanvas);
        // The undo puts the element on the game canvas, whatever layer it was on before, so this
        // suits elements that belong there.
        stage_.HoldUntil(kSpawn | kPopupHide, [this, element] {
            stage_.Views().BlendDrawer().Undraw();
            stage_.Hud().ChangeLayer(element, LayerType::GameCanvas);
        });
    });
}

TutorialItem TutorialItemFactory::HighlightWithArrow(GameViewElement element) {
    return Custom([this, element] {
        IArrowHighlight& arrows = stage_.Hud().ArrowHighlight();
        arrows.ActivateOn(element);
        stage_.HoldUntil(kSpawn | kPopupHide, [&arrows] { arrows.HideLast(); });
    });
}

TutorialItem TutorialItemFactory::ChangeLayer(GameViewElement element, LayerType layer) {
    // Registers no undo: the element stays on `layer` until something else moves it.
    return Custom([=, this] { stage_.Hud().ChangeLayer(element, layer); });
}

TutorialItem TutorialItemFactory::ShowBlend() {
    return Custom([this] {
        stage_.Views().CarView().ShowBlend();
        stage_.HoldUntil(kPopupHide, [this] { stage_.Views().CarView().HideBlend(); });
    });
}

// --- Boosters

Callback TutorialItemFactory::HoldBlend(float alpha) {
    // Changes the alpha of the default colour and nothing else. At 0 the blend is still shown,
    // just fully transparent. No cue is given to Hold, so the caller has to run the returned call.
    Color color = IBlend::kDefaultColor;
    color.a = alpha;
    stage_.Views().CarView().ShowBlend(color);
    return stage_.Hold([this] { stage_.Views().CarView().HideBlend(); });
}

Callback TutorialItemFactory::OfferBooster(BoostType type) {
    IBoostPanel& panel = stage_.Hud().BoostPanel();
    stage_.Game().Session().SetIsBoostTutorial(true);
    panel.ChangeLayer(type, LayerType::TutorialCanvas);
    // The base Start leaves the panel disabled, so it has to be enabled for this tap.
    panel.Enable();
    return [this, &panel, type] {
        stage_.Game().Session().SetIsBoostTutorial(false);
        panel.ChangeLayer(type, LayerType::GameCanvas);
        panel.Disable();  // or a second tap would put the booster away again
    };
}

TutorialItem TutorialItemFactory::BoostHand(BoostType type, bool transparentBlend) {
    return {[=, this](const Callback& onFinished) {
        const Callback hideBlend = HoldBlend(transparentBlend ? 0 : IBlend::kDefaultColor.a);
        stage_.Views().HandDrawer().Draw(stage_.Hud().BoostPanel().GetPosition(type), true, {0, 0, -90});
        stage_.Hud().ChangeLayer(GameViewElement::RibbonPanel, LayerType::TutorialCanvas);
        // OfferBooster runs here, while the capture is set up, and not when the undo does;
        // `withdraw` is the call that it returned.
        const auto undo = [this, withdraw = OfferBooster(type)] {
            withdraw();
            stage_.Views().HandDrawer().Undraw();
            stage_.Hud().ChangeLayer(GameViewElement::RibbonPanel, LayerType::GameCanvas);
        };
        // The choice takes away the offer and the hand at once, but the blend stays for another
        // 0.35 seconds, and only then does the item finish.
        stage_.HoldUntil(kBoosterChosen, undo, [=, this] {
            Delay(kHandDelay).execute([=] {
                hideBlend();
                onFinished();
            });
        });
    }};
}

TutorialItem TutorialItemFactory::HighlightWithArrow(BoostType type) {
    return {[this, type](Callback onFinished) {
        IBoostArrowHighlight& arrows = stage_.Hud().BoostPanel().ArrowHighlights();
        arrows.ActivateOn(type);
        // Both calls in the capture act now: the blend goes up and the booster is offered. Unlike
        // in BoostHand, the undo hides the blend without a delay.
        const auto undo = [&arrows, hideBlend = HoldBlend(0), withdraw = OfferBooster(type)] {
            withdraw();
            arrows.HideArrow();
            hideBlend();
        };
        stage_.HoldUntil(kBoosterChosen, undo, std::move(onFinished));
    }};
}

TutorialItem TutorialItemFactory::GrantBoosters(BoostType type, int amount) {
    return {[=, this](const Callback& onFinished) {
        IPlayerPrefsService& prefs = stage_.Peers().prefs;
        // The saved key: a type named Abc gives newFtueBoostgranted_Abc. Changing the prefix or an
        // enum name would lose the record and grant the boosters again.
        const std::string boostersGranted = "newFtueBoostgranted_" + EnumName(type);
        if (prefs.GetEncrypted<bool>(boostersGranted).value_or(false)) return onFinished();

        stage_.Hud().BoostPanel().Disable();  // or a tap would offer to sell what is about to be given
        // Runs when the popup calls back. A lesson cut short before then has neither added nor
        // recorded anything, so the next one offers the boosters again.
        const auto grant = [=, this, &prefs] {
            stage_.Peers().boosts.Add(type, amount);
            prefs.SaveEncrypted(boostersGranted, true);
            prefs.ForceSave();
            stage_.Hud().BoostPanel().Enable();
            onFinished();
        };
        stage_.HoldPopup(Popups().ShowInGameBoostGrantedPopup(type, amount, BlockArrowsUntil(grant)));
    }};
}

// --- Popups

ITutorialPopups& TutorialItemFactory::Popups() const {
    return stage_.Views().Popups().Tutorial();
}

Callback TutorialItemFactory::BlockArrowsUntil(Callback then) {
    BlockedModule& arrows = stage_.Game().Controller().BlockedModule();
    // Takes effect at once, while the caller is still putting together the popup's arguments, so
    // before the popup is shown.
    arrows.BlockAll();
    // The arrows are freed before `then` runs. The other way round, EnableAll would overrule the
    // EnableOnly of a BoardHand that `then` starts.
    return stage_.Life().Guard([&arrows, then = std::move(then)] {
        arrows.EnableAll();
        then();
    });
}

TutorialItem TutorialItemFactory::BoostPopup(TutorialType type) {
    return {[this, type](Callback onFinished) {
        stage_.HoldPopup(Popups().ShowBoostTutorial(type, BlockArrowsUntil(std::move(onFinished))));
    }};
}

TutorialItem TutorialItemFactory::ShowEmptyTutorial(std::string button, std::string description, bool shouldFlip,
                                                    Point offset) {
    return {[=, this](Callback onFinished) {
        stage_.HoldPopup(Popups().ShowEmptyTutorial(button, description, shouldFlip, offset, std::move(onFinished)));
    }};
}

TutorialItem TutorialItemFactory::ShowTextTutorial(std::string description, std::string button, float offset) {
    // The popup item finishes at once, so the wait for a hide decides the end.
    return Combined(ShowTextTutorialImmediate(std::move(description), std::move(button), offset), WaitForPopupHide());
}

TutorialItem TutorialItemFactory::ShowTextTutorialImmediate(std::string description, std::string button, float offset) {
    return Custom([=, this] {
        // The popup call takes the button first, the reverse of this method's parameters. Both are
        // strings, so a mix-up would still compile.
        stage_.HoldPopup(Popups().ShowTextTutorial(button, description, offset, PopupAlignment::ICON_RIGHT));
    });
}

TutorialItem TutorialItemFactory::ShowMechanic(std::string lockit) {
    return {[this, lockit = std::move(lockit)](Callback onFinished) {
        stage_.HoldPopup(Popups().ShowMechanicTutorial(lockit, {}, std::move(onFinished)));
    }};
}

TutorialItem TutorialItemFactory::NextCarPopup(std::string lockit, bool shouldFlip, Point offset) {
    // Completes once the popup has been requested, so the next item does not wait for it to close.
    return Custom([=, this] { stage_.HoldPopup(Popups().ShowNextCarTutorial(lockit, shouldFlip, offset)); });
}

TutorialItem TutorialItemFactory::PopupTutorial(std::shared_ptr<const TutorialPopupData> data) {
    return {[this, data = std::move(data)](const Callback& onFinished) {
        const Node camera = stage_.Peers().runtime.GetCamera().GetNode();
        // Sets x to 0 and keeps y. The undo below does not move the camera back.
        camera.SetPosition(Vec2(0, camera.Position().y));
        const auto lift = [&hud = stage_.Hud()](LayerType layer) {
            hud.ChangeLayer(GameViewElement::ObjectivesPanel, layer);
            hud.ChangeLayer(GameViewElement::ScorePanel, layer);
        };
        lift(LayerType::TutorialCanvas);
        stage_.Hud().RibbonPanel().Hide();  // the popup brings its own
        stage_.Views().BlendDrawer().Draw(BlendDrawerSize::Full);
        const Callback undo = stage_.Hold([this, lift] {
            lift(LayerType::GameCanvas);
            stage_.Views().BlendDrawer().Undraw();
        });
        // Runs after BlockArrowsUntil has freed the arrows. The layers and the blend go back
        // first, then the ribbon returns with the current car, and onFinished comes last, so that
        // the next item starts from the restored screen.
        const auto onClosed = [this, undo, onFinished] {
            undo();
            IPlayedLevel& board = stage_.Game().Controller();
            IRibbonPanel& ribbon = stage_.Hud().RibbonPanel();
            ribbon.Show();
            ribbon.Animator().ShowCar(board.ColorController().GetCar());
            board.MovesLeftController().InvokeMoveCountChanged(false);
            stage_.Game().View().RefreshIdleAnimations();
            onFinished();
        };
        stage_.HoldPopup(Popups().ShowTutorial(*data, BlockArrowsUntil(onClosed)));
    }};
}

TutorialItem TutorialItemFactory::ShowBubbleTutorial(BubblePopupParameters parameters, std::vector<Rect> keepClear) {
    return Combined(ShowBubbleTutorialImmediate(std::move(parameters), std::move(keepClear)), WaitForPopupHide());
}

TutorialItem TutorialItemFactory::ShowBubbleTutorialImmediate(BubblePopupParameters parameters,
                                                              std::vector<Rect> keepClear) {
    return Custom([=, this] { stage_.HoldPopup(Popups().ShowBubbleTutorial(parameters, keepClear)); });
}

}  // namespace Vantor
