#include "app/liveops/views/rush/reward_rush_tutorial.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/game/contracts/i_game_service.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_view_controller.h"
#include "app/liveops/contracts/i_progressed_live_op.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/rush/reward_rush_screen.h"
#include "app/liveops/views/rush/rush_templates.h"
#include "app/play/contracts/i_play_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/bases/popup.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_blend.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_events_screens.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "shared/core/callbacks.h"

namespace Vantor {

namespace {

IRewardRushAnalytics& RushAnalytics(IApplicationServices& services) {
    return services.AnalyticsService().Helper().TempEvents().RewardRush();
}

struct TutorialLayerReferences : PopupReferences {
    Ref<Button> target;
    Ref<Label> text;
    Node bubble;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Target", target);
        member("Text", text, "Bubble/Text");
        member("Bubble", bubble);
    }
};

/// How a layer comes and goes, in seconds: the information's slowly, the chest's at once.
struct LayerPace {
    float fadeInDelay;  ///< before the dimming starts
    float fadeIn;       ///< the layer takes the tap once the screen is dimmed
    float handDelay;    ///< from the layer's showing to the hand and the bubble, while the dimming runs
    float fadeOut;      ///< 0 for none
};

constexpr LayerPace kInformationPace{.fadeInDelay = 0.1F, .fadeIn = 2.0F, .handDelay = 2.0F};
constexpr LayerPace kChestPace{.fadeIn = 0.25F, .handDelay = 0.25F, .fadeOut = 0.25F};
// Between the bubble and the button it speaks of, and between it and what it keeps clear of, in the layer's units.
constexpr float kBubbleGap = 40;
constexpr float kKeptClearGap = 12;
// The bubble's narrowest, and its room from the screen's side, in the layer's units.
constexpr float kBubbleLeastWidth = 380;
constexpr float kBubbleSideRoom = 30;

bool Overlaps(const Rect& one, const Rect& other) {
    return !one.Intersection(other).Empty();
}

// The bubble stands beside what it speaks of, on the side of the screen's middle, wherever the screen puts it. Where
// it would cover one of `keepClear`, as the boards and the player's pin, it narrows towards the screen's side that
// what it speaks of stands on, as tall as its words then need, until it covers none; too narrow, it keeps its width.
void PlaceBubble(Node bubble, Label& words, const Rect& button, const Rect& screen,
                 const std::vector<Rect>& keepClear) {
    const float scale = bubble.WorldRect().Height() / bubble.Size().y;
    const Vec2 design = bubble.Size();
    const Vec2 margins = design - words.GetNode().Size();
    const bool below = button.Center().y > screen.Center().y;
    const bool right = button.Center().x > screen.Center().x;
    const float gap = kBubbleGap * scale;
    const float apart = kKeptClearGap * scale;
    const auto place = [&](float left, float width) {
        bubble.SetSize(Vec2(width, design.y));
        if (width != design.x) {
            RebuildLayoutNow(bubble);
            bubble.SetSize(Vec2(width, std::max(design.y, words.PreferredHeight() + margins.y)));
        }
        RebuildLayoutNow(bubble);
        const float half = bubble.Size().y * scale / 2;
        const float y = below ? button.min.y - gap - half : button.max.y + gap + half;
        bubble.SetPosition(Vec2(left + width * scale / 2, y));
        return bubble.WorldRect();
    };
    const float side = right ? screen.max.x - kBubbleSideRoom * scale : screen.min.x + kBubbleSideRoom * scale;
    const float centred = screen.Center().x - design.x * scale / 2;
    float width = design.x;
    Rect at = place(centred, width);
    for (std::size_t tries = 0; tries <= keepClear.size(); ++tries) {
        float inner = right ? at.min.x : at.max.x;
        bool clear = true;
        for (const Rect& kept : keepClear) {
            if (!Overlaps(at, {kept.min - apart, kept.max + apart})) continue;
            clear = false;
            inner = right ? std::max(inner, kept.max.x + apart) : std::min(inner, kept.min.x - apart);
        }
        if (clear) return;
        width = (right ? side - inner : inner - side) / scale;
        if (width < kBubbleLeastWidth) break;
        at = place(right ? inner : side, width);
    }
    place(centred, design.x);
}

/// What a layer points at on the screen: the shape that stays undimmed, the hand's place, and the button whose copy
/// takes the tap.
struct LayerTarget {
    Node cutOff;
    Node hand;
    Ref<Button> button;
    std::string_view lockit;
    LayerPace pace;
    std::vector<Node> keepClear;  ///< what the bubble leaves in sight
};

/// Dims the screen but for one of its buttons, points the hand at it and says why; a tap on the button's place is the
/// player's answer. Nothing else of the screen can be reached meanwhile.
class RewardRushTutorialLayer final : public Popup<TutorialLayerReferences> {
public:
    static constexpr PrefabType kPrefab{"RewardRush/TutorialLayer"};

    RewardRushTutorialLayer(ICarViews& views, LayerTarget target, Callback onShown, Callback onTap)
        : Popup(views, kPrefab, PopupType::TUTORIAL),
          target_(target),
          onShown_(std::move(onShown)),
          onTap_(std::move(onTap)) {}

    void Back() override {}
    /// The dimming fades in from nothing once the layer is shown.
    Color BlendColor() const override { return {0, 0, 0, 0}; }
    /// Only once the screen is dimmed.
    void EnableButtons() override {
        if (dimmed_) Popup::EnableButtons();
    }

    /// Takes the hand and the bubble away, and then the dimming, at the layer's pace; `then` follows the dimming.
    void Leave(Callback then) {
        Views().HandDrawer().Undraw();
        Component().bubble.SetActive(false);
        const auto hide = [this, then = std::move(then)] {
            Views().Popups().Manager().Hide(this);
            CallIfSet(then);
        };
        if (target_.pace.fadeOut <= 0) return hide();
        Views().CarView().Blend().HideWithFade(target_.pace.fadeOut, UntilHidden().Guard(hide));
    }

private:
    void OnPopupShown() override {
        const TutorialLayerReferences& parts = Component();
        const Node copy = parts.target->GetNode();
        const Node original = target_.button->GetNode();
        copy.SetSize(original.Size());
        copy.SetPosition(Vec2(original.WorldRect().Center()));
        SetLockit(parts.text, target_.lockit);
        parts.bubble.SetActive(false);
        IBlend& blend = Views().CarView().Blend();
        blend.SetCutOff(target_.cutOff, ApplicationServices().SpriteFactoryService().Get("UI/Circle"));
        RxService& rx = ApplicationServices().Rx();
        const LayerPace pace = target_.pace;
        rx.Delay(
            UntilHidden(),
            [this, &blend, pace] {
                blend.ShowWithFade(IBlend::kDefaultColor, pace.fadeIn, UntilHidden().Guard([this] {
                    dimmed_ = true;
                    EnableButtons();
                    CallIfSet(std::exchange(onShown_, {}));
                }));
            },
            pace.fadeInDelay);
        rx.Delay(
            UntilHidden(),
            [this] {
                Views().HandDrawer().Draw(Vec2(target_.hand.WorldRect().Center()), false);
                const Node bubble = Component().bubble;
                bubble.SetActive(true);
                std::vector<Rect> keepClear;
                for (const Node kept : target_.keepClear) keepClear.push_back(kept.WorldRect());
                PlaceBubble(bubble, *Component().text, Lit(), Go().WorldRect(), keepClear);
            },
            pace.handDelay);
        AddOnClickEvent(parts.target, [this] { CallIfSet(std::exchange(onTap_, {})); });
        DisableButtons();
    }
    void OnPopupHidden() override { Views().HandDrawer().Undraw(); }

    /// What the layer leaves undimmed: the button, the shape around it, and the words that name it, as the chest's
    /// prizes under the chest.
    Rect Lit() const {
        const Node button = target_.button->GetNode();
        Rect lit = button.WorldRect();
        const auto add = [&lit](const Rect& more) { lit = {glm::min(lit.min, more.min), glm::max(lit.max, more.max)}; };
        if (target_.cutOff) add(target_.cutOff.WorldRect());
        const Node group = button.Parent();
        for (int i = 0; group && i < group.ChildCount(); ++i) {
            const Node beside = group.Child(i);
            if (beside.ActiveInHierarchy() && beside.Get<Label>()) add(beside.WorldRect());
        }
        return lit;
    }

    LayerTarget target_;
    Callback onShown_;
    Callback onTap_;
    bool dimmed_ = false;
};

/// The boards and the player's pin on them, which a lesson's bubble leaves in sight.
std::vector<Node> KeptInSight(const RewardRushScreenReferences& parts) {
    std::vector<Node> kept;
    for (const Ref<RewardRushSlotReferences>& board : parts.boards) kept.push_back(board->button->GetNode());
    if (parts.avatar) kept.push_back(parts.avatar->GetNode());
    return kept;
}

/// Ends a step when the tutorial's occurrence changes or expires while it runs.
void OnOccurrenceGone(const LiveOpsViewServices& services, LifetimeRef life, const Callback& gone) {
    ILiveOpManager<RewardRushModel>& manager = services.LiveOps().RewardRush().Manager();
    // The analyzer loses the copies of `gone` that the handlers keep on the heap, and takes them for leaks.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    manager.OnChanged().Subscribe(life, [gone](const LiveOpEntity<RewardRushModel>&) { gone(); });
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    manager.OnExpired().Subscribe(life, [gone](const LiveOpEntity<RewardRushModel>&) { gone(); });
}

}  // namespace

Task<> RewardRushTutorial::Accept(LifetimeRef visit, MapEntranceState& /*state*/) {
    const Completion<> finished(visit);
    // The steps outlive the visit: the rush's screen takes the map's place.
    Run(life_, finished);
    return finished.GetTask();
}

Task<> RewardRushTutorial::Run(LifetimeRef life, Completion<> finished) {
    InputService& input = views_.Services<LiveOpsViewServices>().InputService();
    // However the steps end, the map's entrance goes on; one that never began leaves the player a working screen.
    const Finally finish(life, [finished, &input] {
        input.Activate();
        finished.Complete();
    });
    // The analyzer loses the callback of `finish`, which the coroutine's frame holds, and takes it for a leak.
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    RewardRushScreen* const screen = co_await StartRewardRush(life);
    // A screen whose rush ended meanwhile has closed itself as it opened.
    if (screen == nullptr || !screen->IsShown()) co_return;
    const LiveOpEntity<RewardRushModel> entity = views_.Services<LiveOpsViewServices>().LiveOps().RewardRush().Entity();
    if (entity.IsEmpty()) co_return;
    const Parameter parameter{screen, entity.model};
    input.Deactivate();
    co_await HowToPlay(screen->UntilHidden(), parameter);
    co_await Chest(screen->UntilHidden(), parameter);
    ShowLevel(parameter);
}

Task<RewardRushScreen*> RewardRushTutorial::StartRewardRush(LifetimeRef life) {
    const Lifetime listening(life);
    const Completion<RewardRushScreen*> opened(life);
    views_.Screens().Events().OnEventScreenChanged().Subscribe(
        listening, [opened](IScreen& screen) { opened.Complete(dynamic_cast<RewardRushScreen*>(&screen)); });
    if (!views_.LiveOps().RewardRush().Introductor().ShowIntroIfShould(true)) co_return nullptr;
    const PopupPtr intro = views_.Popups().Manager().Active();
    // An intro that goes without opening a screen, as when its event ends under it, ends the tutorial.
    views_.Popups().Manager().OnPopupHide().Subscribe(listening, [this, opened, ours = intro.get()](IPopup& gone) {
        if (&gone != ours) return;
        views_.ApplicationServices().Rx().NextFrame(views_.Life(), [opened] { opened.Complete(nullptr); });
    });
    co_return co_await opened.GetTask();
}

Task<> RewardRushTutorial::HowToPlay(LifetimeRef life, Parameter parameter) {
    if (!HasTutorialOccurrence(parameter)) co_return;
    const auto services = views_.Services<LiveOpsViewServices>();
    IApplicationServices& shared = views_.ApplicationServices();
    const Lifetime step(life);
    const Completion<> done(step);
    std::shared_ptr<RewardRushTutorialLayer> layer;
    // However the step ends, as when the rush's screen goes from under it, its layer goes too.
    const Finally leaving(views_.Life(), [this, &layer] { views_.Popups().Manager().Hide(layer.get()); });
    OnOccurrenceGone(services, step, [&] {
        views_.Popups().Manager().Hide(layer.get());
        done.Complete();
    });
    const RewardRushScreenReferences& parts = parameter.screen->Parts();
    const LayerTarget target{
        parts.informationImage ? parts.informationImage->GetNode() : parameter.screen->Information(),
        parts.informationHandPosition,
        parameter.screen->InformationButton(),
        "RR_Tutorial_Info1",
        kInformationPace,
        KeptInSight(parts)};
    layer = views_.Popups().Manager().Create<RewardRushTutorialLayer>(
        target, [services] { services.InputService().Activate(); },
        [this, services, &shared, &layer, done] {
            services.InputService().Deactivate();
            RushAnalytics(shared).InformationButtonClicked();
            layer->Leave(
                [this, done] { views_.Popups().LiveOps().ShowRewardRushHowToPlay({}, [done] { done.Complete(); }); });
        });
    co_await done.GetTask();
}

Task<> RewardRushTutorial::Chest(LifetimeRef life, Parameter parameter) {
    if (!HasTutorialOccurrence(parameter)) co_return;
    const auto services = views_.Services<LiveOpsViewServices>();
    IApplicationServices& shared = views_.ApplicationServices();
    RewardRushScreen& screen = *parameter.screen;
    const Lifetime step(life);
    const Completion<> done(step);
    std::shared_ptr<RewardRushTutorialLayer> layer;
    // However the step ends, as when the rush's screen goes from under it, its layer goes too.
    const Finally leaving(views_.Life(), [this, &layer] { views_.Popups().Manager().Hide(layer.get()); });
    const auto unlock = [&shared] { shared.UnlockService().RewardRush().Unlock(UnlockState::Full); };
    OnOccurrenceGone(services, step, [&] {
        services.InputService().Deactivate();
        screen.DisableButtons();
        unlock();
        views_.Popups().Manager().Hide(layer.get());
        done.Complete();
    });
    const RewardRushScreenReferences& parts = screen.Parts();
    const LayerTarget target{parts.chestCutOffImage->GetNode(),
                             parts.chestHandPosition,
                             parts.teaser,
                             "RR_Tutorial_Info2",
                             kChestPace,
                             KeptInSight(parts)};
    layer = views_.Popups().Manager().Create<RewardRushTutorialLayer>(
        target,
        [services, &shared] {
            services.InputService().Activate();
            RushAnalytics(shared).TapOnTheChestTutorialDisplayed();
        },
        [&shared, &screen, &layer, unlock, done] {
            unlock();
            screen.Teaser().Clicked();
            RushAnalytics(shared).ChestClicked();
            screen.DisableButtons();
            layer->Leave([done] { done.Complete(); });
        });
    co_await done.GetTask();
}

void RewardRushTutorial::ShowLevel(const Parameter& parameter) {
    if (!HasTutorialOccurrence(parameter)) return;
    IApplicationServices& services = views_.ApplicationServices();
    const LiveOpsViewServices liveOps = views_.Services<LiveOpsViewServices>();
    RewardRushScreen& screen = *parameter.screen;
    hand_.Renew();
    const LifetimeRef hand = hand_;
    ILiveOpManager<RewardRushModel>& manager = liveOps.LiveOps().RewardRush().Manager();
    manager.OnChanged().Subscribe(hand, [this](const LiveOpEntity<RewardRushModel>&) { HideHand(); });
    screen.OnClose().Subscribe(hand, [this] { HideHand(); });
    liveOps.PlayService().OnShowGameLoader().Subscribe(hand, [this](const std::function<void()>&) { HideHand(); });
    if (!services.GameService().InGame()) {
        isHandVisible_ = true;
        const Node board = screen.Parts().boards.at(0)->button->GetNode();
        views_.HandDrawer().Draw(Vec2(board.WorldRect().Center()), true);
        views_.HandDrawer().Say(services.TranslationService().Translate("RR_Tutorial_FirstLevel"), board.WorldRect(),
                                {screen.Go()});
    }
    services.Rx().Delay(screen.UntilHidden(), [&screen] { screen.EnableButtons(); }, kButtonsAfterSeconds);
    services.Rx().Delay(hand, [this] { HideHand(); }, kHandSeconds);
}

bool RewardRushTutorial::HasTutorialOccurrence(const Parameter& parameter) const {
    const LiveOpEntity<RewardRushModel> entity = views_.Services<LiveOpsViewServices>().LiveOps().RewardRush().Entity();
    return !entity.IsEmpty() && entity.Model().id == parameter.model->id;
}

void RewardRushTutorial::HideHand() {
    if (std::exchange(isHandVisible_, false)) views_.HandDrawer().Undraw();
    hand_.End();
}

TemplateBindings RushTutorialTemplates() {
    return {BindingOf<RewardRushTutorialLayer>()};
}

}  // namespace Vantor
