/*
 * Runs the daily spin lesson as one coroutine: a text popup beside the menu, the flight of the map
 * badge to a temporary icon in the right column, a tap on that icon, and the free spin that the
 * tap opens. Each stage waits for a callback bound to the visit, so the next one starts only when
 * the last has reported back. Input is off from the flight until the icon is lit and the hint
 * stands. Two guards return the pooled nodes, whether the lesson is finished or cut short.
 */
#include "app/map/views/spin_tutorial.h"

#include "app/assets/audio_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/views/map_icon.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/input_service.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_elements.h"
#include "app/map/views/map_screen.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/shop/contracts/i_shop_popups.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/ui/bases/view_references.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/contracts/i_view_controller.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/view_elements.h"
#include "engine/animation/animator.h"
#include "engine/ui/layout.h"
#include "shared/core/callbacks.h"

namespace Vantor {

namespace {

constexpr PrefabType kIconPrefab{.prefab = "IconDailySpin_2.0", .poolable = true};
constexpr Color kDim = IBlend::kDefaultColor;
constexpr Vec2 kHandOffset{0, -0.5F};
constexpr float kSpotSide = 260;

}  // namespace

// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters): the lesson ends with its visit.
Task<> SpinTutorial::Accept(LifetimeRef visit, MapEntranceState&) {
    // The guards below capture this reference and not the lesson, so their clean-up does not go
    // through `this`.
    ICarViews& views = views_;
    IApplicationServices& services = views.ApplicationServices();
    const MapViewServices mapServices = views.Services<MapViewServices>();
    ICarView& overlay = views.CarView();
    const Node menuCutOff = views.Screens().MenuScreen().Go().At("CutOff");

    // What the wheel is, beside the menu.
    co_await UntilCalled(visit, [&](auto done) {
        views.Popups().Tutorial().ShowTextTutorial("DailySpinUnlockedTutorial_Button", "DailySpinUnlockedTutorial_Desc",
                                                   0, PopupAlignment::ICON_RIGHT, done);
        overlay.Blend().SetCutOff(menuCutOff);
    });
    // The popup has closed by now, so the dimming is shown again with the same hole and lasts
    // through the flight until HideBlend.
    overlay.Blend().ShowWithCustomCutOff(menuCutOff, {}, kDim);

    // The badge on the map flies up to where the icon will stand. The icon is the lesson's own until the spin is
    // unlocked, when the map's own takes over.
    mapServices.InputService().Deactivate();
    IViewElement& mapIcon = views.Elements().SpinIcon();
    mapIcon.Hide();
    const Node column = overlay.RightIconContainer();
    const Node icon = services.PrefabService().Get(kIconPrefab, {}, column);
    // Covers a visit that ends at any later wait. Input may still be off then, so it is activated
    // here too, although the full run has already done it before the tap.
    const Finally giveBack(views.Life(), [&views, &mapIcon, icon] {
        views.ApplicationServices().PrefabService().Return(icon);
        views.Services<MapViewServices>().InputService().Activate();
        views.HandDrawer().Undraw();
        views.CarView().RebuildRightContainerLayout();
        // A visit that ends as the map goes leaves the icon to the map's next show.
        if (views.ApplicationServices().AppStateService().OnMap()) mapIcon.Show();
    });
    icon.SetAsFirstSibling();
    overlay.RebuildRightContainerLayout();
    // The centre is read on the next line, so the column has to be laid out now, with the icon
    // active and first in it.
    RebuildLayoutNow(column);
    const Vec2 target = icon.WorldRect().Center();
    // Hidden only once its centre is known: the badge flies towards an empty place.
    icon.SetActive(false);
    // Without a badge the flight is skipped and the lesson goes on with the icon.
    if (MapElement* const badge = views.Get<MapScreen>().ElementsHolder().Get(MapElementType::Spin)) {
        // The button may sit off the badge's origin. Taking its offset away lands the button on
        // the target: with a target of (3, 5) and a button at (0, 1), the badge goes to (3, 4).
        const Vec2 button = badge->Child() ? Vec2(badge->Child().Parent().LocalPosition()) : Vec2(0);
        co_await UntilCalled(visit, [&](auto done) { badge->AnimateTo(target - button, done); });
    }
    overlay.HideBlend();

    // The icon, ready, under a finger; only its tap goes on.
    const auto parts = icon.GetOrAdd<SpinIconReferences>();
    icon.SetActive(true);
    // The icon is pooled and may carry an earlier state, so its animation, its texts and its free
    // and time parts are all set here.
    parts->animator->Rebind();
    parts->animator->Play("DailySpinIcon_Start");
    parts->titleText->SetText(services.TranslationService().Translate("SpinIconLabel"));
    parts->freeSpinText->SetText(services.TranslationService().Translate("SpinReadyLabel"));
    parts->freeSpinGo.SetActive(true);
    parts->timeGo.SetActive(false);
    overlay.RebuildRightContainerLayout();
    RebuildLayoutNow(column);
    // Measured again, because the column has been rebuilt with the icon showing its texts; the
    // hole and the hand both use this centre.
    const Vec2 place = icon.WorldRect().Center();
    const Node spot =
        services.PrefabService().GetActive(kPooledPrefab, "CircleCutOff", views.Layers().GetPopupCanvas());
    const Finally removeSpot(views.Life(),
                             [&views, spot] { views.ApplicationServices().PrefabService().Return(spot); });
    spot.SetSize(Vec2(kSpotSide));
    spot.SetPosition(place);
    overlay.Blend().ShowWithCustomCutOff(spot, services.SpriteFactoryService().Get("UI/Circle"), kDim);
    views.HandDrawer().Draw(place + kHandOffset, true);
    views.HandDrawer().Say(services.TranslationService().Translate("DailySpinUnlockedTutorial_TapWheel"),
                           spot.WorldRect(), {views.Screens().MenuScreen().Go()});
    // Input comes back only after the hole, the hand and the hint are in place. The tap is
    // subscribed to straight after, with no wait in between.
    mapServices.InputService().Activate();
    co_await UntilCalled(visit, [&](auto done) { parts->button->OnClick().Once(visit, [done] { done(); }); });

    // The tap opens the first free spin, and from then on the spin is the player's.
    views.BackPressHandler().SetEnabled(true);
    views.HandDrawer().Undraw();
    services.AudioService().Play("daily_spin_open", AudioPlayMode::OneShot, 1);
    co_await UntilCalled(visit, [&](auto done) {
        views.Popups().Shop().ShowTutorialFreeSpin(done);
        // Does not wait for the popup to close. IsSpinTutorialDue asks for UnlockState::View, so a
        // visit cut short before this line leaves the lesson due.
        services.UnlockService().Spin().Unlock(UnlockState::Full);
    });
    overlay.HideBlend();
    views.BackPressHandler().SetEnabled(false);
}
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)

void AddSpinTutorial(ICarViews& views) {
    // With no spin icon the slot stays empty, and IsSpinTutorialDue then answers false.
    if (views.Find<IViewElement, SpinIconSlot>() == nullptr) return;
    views.Create<IVisitable, SpinTutorial, SpinTutorialSlot>(views);
}

}  // namespace Vantor
