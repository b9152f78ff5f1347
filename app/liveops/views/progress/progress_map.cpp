#include "app/analytics/contracts/live_ops_analytics.h"
#include "app/assets/car_tween_service.h"
#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/input_service.h"
#include "app/game/contracts/i_level_start_popup.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/live_ops_view_services.h"
#include "app/liveops/views/progress/progress_views.h"
#include "app/map/contracts/i_map_screen.h"
#include "app/map/contracts/i_visitable.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/ui/contracts/i_blend.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "app/ui/view_elements.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas.h"
#include "shared/core/callbacks.h"

namespace Vantor {

namespace {

struct ProgressEventButtonReferences : ViewReferences {
    Ref<Canvas> canvas;
    Ref<Label> description;
    Ref<Button> button;
    Ref<ProgressBarReferences> progressBar;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Canvas", canvas, ".");
        member("Description", description);
        member("Button", button, ".");
        member("ProgressBar", progressBar);
    }
};

/// The map's quest button: the running task and its bar. A tap opens the event's popup; while a level start popup is
/// open for a level that counts for the task, it stands above it.
class ProgressEventButton final : public View<ProgressEventButtonReferences> {
public:
    static constexpr PrefabType kPrefab{"ProgressEvent/ProgressEventButton"};
    static constexpr std::string_view kIconClick = "icon_click";

    explicit ProgressEventButton(ICarViews& views) : View(views, kPrefab) {
        Event().Manager().OnChanged().Subscribe(Life(), [this](const auto& entity) { OnEntityChanged(entity); });
    }

private:
    IProgressEvent& Event() const { return Services<LiveOpsViewServices>().LiveOps().ProgressEvent(); }

    void OnShow() override {
        Views().Elements().TryAddIcon(*this);
        if (Event().Entity().IsEmpty()) return Go().SetActive(false);
        ShowButton();
    }

    // The hide that follows takes the button's handlers away, so the next showing adds its own again.
    void OnHidden() override {
        Views().Elements().TryRemoveIcon(*this);
        moving_.End();
        subscribed_.reset();
        clickAdded_ = false;
    }

    void ShowButton() {
        subscribed_.emplace(UntilHidden());
        const LifetimeRef life = *subscribed_;
        Event().TaskManager().OnTaskStarted().Subscribe(life, [this](IProgressEventTask&) { ShowTaskInfo(); });
        PopupsManager& popups = Views().Popups().Manager();
        popups.OnPopupShow().Subscribe(life, [this](IPopup& popup) { OnPopupShown(popup); });
        popups.OnPopupHide().Subscribe(life, [this](IPopup& popup) {
            if (dynamic_cast<ILevelStartPopup*>(&popup) != nullptr) Lift(false);
        });
        Go().SetParent(Views().CarView().ContainersParent());
        Go().SetActive(true);
        ShowTaskInfo();
        // One handler per showing, however often the occurrence changes meanwhile.
        if (!clickAdded_) AddOnClickEvent(Component().button, [this] { OnClick(); });
        clickAdded_ = true;
    }

    void OnClick() const {
        if (!Services<LiveOpsViewServices>().InputService().IsActive() || LevelIsStarting()) return;
        Views().Popups().LiveOps().ShowProgressEvent();
        Services<LiveOpsViewServices>().EventAnalytics<IProgressEventAnalytics>().Event(kIconClick);
    }

    // The button still stands above a start popup that closes on its way into the level; a popup opened now would
    // come up over the board, beneath the board's blend, and nothing could close it.
    bool LevelIsStarting() const {
        const PopupPtr top = Views().Popups().Manager().Active();
        return dynamic_cast<const ILevelStartPopup*>(top.get()) != nullptr && top->IsClosing();
    }

    void ShowTaskInfo() const {
        const IProgressEventTask* const task = Event().TaskManager().Task();
        if (task == nullptr || !Go()) return;
        const auto& parts = Component();
        const auto entity = Event().Entity();
        const bool themed =
            entity.model && entity.model->config && !entity.model->config->visual.empty() &&
            Services<LiveOpsViewServices>().AddressableService().TryGetTemplateFromCache(entity.model->config->visual);
        SetLockit(parts.description, themed ? entity.model->config->iconName : "ProgressEvent_Default_Icon");
        Vantor::ShowTaskInfo(*parts.progressBar, ApplicationServices(), Event(), *task);
    }

    void OnEntityChanged(const LiveOpEntity<ProgressEventKestrelModel>& entity) {
        const bool canShow = !entity.IsEmpty() && ApplicationServices().AppStateService().OnMap();
        if (!canShow) return Hide();
        if (!IsShown()) return Show();
        ShowButton();
    }

    // The lift follows the map's last level, whichever level the popup is for.
    void OnPopupShown(IPopup& popup) {
        if (dynamic_cast<ILevelStartPopup*>(&popup) == nullptr) return;
        const IProgressEventTask* const task = Event().TaskManager().Task();
        if (task == nullptr) return;
        const int last = Views().MapScreen().LastLevel();
        const GameType type = last > Services<LiveOpsViewServices>().EpisodeService().MaxLevel()
                                  ? GameType::EndlessLevels
                                  : GameType::None;
        if (task->CanMakeProgress(last, type)) Lift(true);
    }

    // Lifted, it leaves the popup's card whole: its place at the foot of the map's right column is where a level's
    // start has its buttons, so it stands at the screen's top over the dimmed top bar, above the card's ribbon, until
    // the popup has gone.
    void Lift(bool lifted) {
        Component().canvas->SetLayer(lifted ? SortingLayer::Tutorial : SortingLayer::Default);
        Component().canvas->SetSortingOrder(lifted ? PopupOrder::kOverLowestDimming : kRestingOrder);
        if (lifted == resting_.has_value()) return;
        const Vec2 from(Go().Position());
        if (lifted) {
            resting_ = Go().Shape();
            RectShape top = *resting_;
            top.anchorMin = top.anchorMax = top.pivot = {1, 1};
            top.anchoredPosition = {resting_->anchoredPosition.x, kLiftedTop};  // over the column, as it rests
            Go().SetShape(top);
        } else {
            Go().SetShape(*resting_);
            resting_.reset();
        }
        // It glides from where it stood to its new place.
        const Vec2 to(Go().Position());
        Go().SetPosition(from);
        moving_.Renew();
        ApplicationServices().TweenService().Move(moving_, Go(), to, kLiftSeconds);
    }

    static constexpr int kRestingOrder = 2;  // as its template has it
    static constexpr float kLiftedTop = -8;  // from the screen's top
    static constexpr float kLiftSeconds = 0.25F;

    std::optional<Lifetime> subscribed_;
    std::optional<RectShape> resting_;  // its place on the map while it is lifted
    Lifetime moving_;
    bool clickAdded_ = false;
};

/// The first visit to the map while the win streak runs: how it is played, a spotlight on its badge, then its popup,
/// from which the player may go on to a level. The visit ends with it.
class WinStreakIntroduction final : public IVisitable {
public:
    // The spotlight starts wide, closes on the badge, and its dimming fades.
    static constexpr float kSpotlightStartScale = 5.0F;
    static constexpr float kSpotlightCloses = 2;
    static constexpr float kSpotlightFades = 0.5F;

    explicit WinStreakIntroduction(ICarViews& views) : views_(views) {}

    // NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): `state` lives as long as `visit`.
    Task<> Accept(LifetimeRef visit, MapEntranceState& state) override {
        ICarViews& views = views_;
        IWinStreakEvent& event = views.Services<LiveOpsViewServices>().LiveOps().WinStreakEvent();
        if (!event.Service().IsEventActive() || event.ProgressManager().Progress().hasSeenHowToPlayPopup) co_return;
        state = state | MapEntranceState::Abort;
        views.BackPressHandler().SetEnabled(true);
        co_await UntilCalled(visit, [&](auto done) {
            views.Popups().LiveOps().ShowWinStreakEventHowToPlayPopup(done);
            // Once it is open the introduction has been had, even if the app is closed now.
            WinStreakEventProgress& progress = event.ProgressManager().Progress();
            progress.hasSeenHowToPlayPopup = true;
            progress.hasSeenStartIndicationTooltip = true;
        });

        IMapScreen& map = views.MapScreen();
        const Finally inputBack(views.Life(), [&map] { map.EnableMapInteraction(); });
        IWinStreakIcon* const icon = views.Elements().WinStreakIcon();
        if (icon != nullptr) icon->ShowStartAnimation();
        views.CarView().RebuildRightContainerLayout();
        map.DisableMapInteraction();
        if (icon != nullptr && icon->Go()) co_await Spotlight(visit, icon->GetPosition());

        co_await UntilCalled(visit, [&](auto done) {
            if (views.Popups().LiveOps().ShowWinStreakEventPopup(done, WinStreakPopupClickAction::OpenPreLevelWindow) ==
                nullptr) {
                done();
            }
        });
    }

private:
    Task<> Spotlight(LifetimeRef visit, Vec2 at) {
        ICarViews& views = views_;
        IApplicationServices& services = views.ApplicationServices();
        const Node spot =
            services.PrefabService().GetActive(kPooledPrefab, "CircleCutOff", views.Layers().GetPopupCanvas());
        const Finally giveBack(views.Life(), [&views, spot] {
            views.BackPressHandler().SetEnabled(true);
            views.CarView().HideBlend();
            views.ApplicationServices().PrefabService().Return(spot);
        });
        const Vec3 end = spot.LocalScale();
        spot.SetPosition(at);
        spot.SetLocalScale(end * kSpotlightStartScale);
        views.CarView().Blend().ShowWithCustomCutOff(spot, services.SpriteFactoryService().Get("UI/Circle"),
                                                     IBlend::kDefaultColor);
        views.BackPressHandler().SetEnabled(false);
        co_await Tween(visit, spot).Scale(end, kSpotlightCloses, Ease::OutCubic);
        co_await UntilCalled(visit, [&](auto done) { views.CarView().Blend().HideWithFade(kSpotlightFades, done); });
    }

    ICarViews& views_;
};

}  // namespace

void PresentProgressOnMap(ICarViews& views) {
    views.Create<IViewElement, WinStreakBadge, WinStreakBadgeSlot>(views, WinStreakBadge::Kind::Map);
    views.Create<IViewElement, ProgressEventButton, ProgressEventButtonSlot>(views);
}

void IntroduceWinStreak(ICarViews& views) {
    views.Create<IVisitable, WinStreakIntroduction, WinStreakIntroductionSlot>(views);
}

TemplateBindings ProgressMapTemplates() {
    return {BindingOf<ProgressEventButton>()};
}

}  // namespace Vantor
