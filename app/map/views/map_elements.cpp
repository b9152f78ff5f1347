/*
 * Keeps badges on the map for the garage and the daily spin until those features are unlocked. The
 * holder shows and hides a badge with the segment that contains its unlock level, and listens to
 * the feature's unlocker. A partial change only updates the padlock; a full unlock reports to
 * analytics, returns the badge's object and drops the element. The object itself is made late, on
 * the first `Show` or `AnimateTo`, so methods that can run earlier check for it.
 */
#include "app/map/views/map_elements.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/audio_service.h"
#include "app/assets/car_tween_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/input_service.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_taps.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/tutorial/contracts/i_tutorial_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/animator.h"
#include "shared/core/callbacks.h"

namespace Vantor {

namespace {

constexpr int kSpinUnlockLevel = 13;
constexpr float kDepth = -2;  // in front of the level's button, for the finger too

// `name` is what analytics receives; `button` and `description` are the texts handed to the
// tutorial popup.
struct Feature {
    std::string_view name;
    std::string_view prefab;
    const char* button;
    const char* description;
};

constexpr Feature kGarage{"garage", "MapLvl_Booster", "GarageMapIconLocked_Button", "GarageMapIconLocked_Desc"};
constexpr Feature kSpin{"spin", "MapLvl_DailySpin", "DailySpinMapIconLocked_Button", "DailySpinMapIconLocked_Desc"};

// Whatever is not the spin counts as the garage, here, in `UnlockerOf` and in `UnlockLevel`. A
// third type would need a case in all three.
const Feature& FeatureOf(MapElementType type) {
    return type == MapElementType::Spin ? kSpin : kGarage;
}

IUnlocker& UnlockerOf(const IApplicationServices& services, MapElementType type) {
    return type == MapElementType::Spin ? services.UnlockService().Spin() : services.UnlockService().Garage();
}

}  // namespace

MapElement::MapElement(MapScreen& screen, MapElementType type)
    : screen_(screen), type_(type), lifetime_(screen.Life()) {}

// The spin's level is fixed in code, while the garage's is read from the gatekeeper at every call
// and so follows a change of settings.
int MapElement::UnlockLevel() const {
    if (type_ == MapElementType::Spin) return kSpinUnlockLevel;
    return screen_.ApplicationServices().SettingsService().GetGatekeeper().garageUnlockLevel;
}

Node MapElement::Child() const {
    return go_.Search("Button");
}

void MapElement::Show() {
    // The object is placed and its click listener attached only once; later shows reuse both, so a
    // tap is not handled twice.
    if (!go_) {
        go_ = screen_.Place(FeatureOf(type_).prefab, {0, 0});
        ListenToClicks(lifetime_, Child(), [this] { OnClicked(); });
    }
    // Place and lock are set on every show, which picks up an unlock level or state that changed
    // while the badge was hidden.
    go_.SetLocalPosition(Vec3(screen_.Provider().GetButtonPosition(UnlockLevel()), kDepth));
    go_.SetActive(true);
    ShowLock(UnlockerOf(screen_.ApplicationServices(), type_).State());
}

void MapElement::ShowLock(UnlockState state) const {
    // The unlocker can report before the badge was ever shown, and then there is no lock to
    // change. Any state other than `None` removes the padlock.
    if (const Node lock = go_ ? go_.Search("Lock") : Node()) lock.SetActive(state == UnlockState::None);
}

void MapElement::Hide() {
    if (go_) go_.SetActive(false);
}

void MapElement::Destroy() {
    // Ends the click listener and a flight under way before the object goes back, so neither can
    // act on it afterwards.
    lifetime_.End();
    screen_.ApplicationServices().PrefabService().Return(std::exchange(go_, {}));
}

void MapElement::AnimateTo(Vec2 position, Callback onComplete) {
    // The badge may be sent off before its segment was shown; it is then placed on its level's
    // button, so that the flight starts there.
    if (!go_) {
        go_ = screen_.Place(FeatureOf(type_).prefab, {0, 0});
        go_.SetLocalPosition(Vec3(screen_.Provider().GetButtonPosition(UnlockLevel()), kDepth));
    }
    go_.SetActive(true);
    ShowLock(UnlockerOf(screen_.ApplicationServices(), type_).State());
    if (const auto animator = go_.Get<Animator>()) animator->SetTrigger("showOut");
    screen_.ApplicationServices()
        .TweenService()
        .Move(lifetime_, go_, position, AnimationType::SpinIconMove)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            go_.SetActive(false);
            CallIfSet(onComplete);
        });
}

void MapElement::OnClicked() {
    ICarViews& views = screen_.Views();
    const IApplicationServices& services = views.ApplicationServices();
    const Feature& feature = FeatureOf(type_);
    if (views.Popups().Manager().Active()) return;
    // A garage tap is reported and goes on without asking the blockade. A spin tap has to pass the
    // blockade and is dropped silently if refused.
    if (type_ == MapElementType::Garage) {
        services.AnalyticsService().Helper().DisplayPopupToUnlockClicked(feature.name, true);
    } else if (!screen_.InputBlockade().CheckEnabled(type_)) {
        return;
    }
    services.AudioService().Play("click", AudioPlayMode::Normal);
    // Input stays locked until the tutorial calls back. The callback captures the screen, not the
    // element, because the element may be destroyed while the tutorial is open.
    screen_.LockInput();
    views.Popups().Tutorial().ShowSimpleTutorial(
        feature.button, feature.description, [&screen = screen_] { screen.UnlockInput(); }, {{"level", UnlockLevel()}},
        Child());
}

void MapElementsHolder::Add(MapElementType type) {
    const IApplicationServices& services = screen_.ApplicationServices();
    const bool isSpin = type == MapElementType::Spin;
    // A game without the daily spin promises none.
    if (isSpin && screen_.Views().Find<IViewElement, SpinIconSlot>() == nullptr) return;

    const auto element = elements_.emplace_back(std::make_shared<MapElement>(screen_, type));
    UnlockerOf(services, type)
        .OnUnlock()
        .Subscribe(screen_.Life(), [this, weak = std::weak_ptr(element)](UnlockState state) {
            // This strong reference keeps the element alive through `Destroy` and until after it
            // has been erased from the list.
            const auto unlocked = weak.lock();
            if (!unlocked) return;
            // The unlocker tells of a change before its State() has it.
            if (state != UnlockState::Full) return unlocked->ShowLock(state);
            screen_.ApplicationServices().AnalyticsService().Helper().FeatureUnlocked(FeatureOf(unlocked->Type()).name);
            unlocked->Destroy();
            std::erase(elements_, unlocked);
        });
}

// The pointer is borrowed. A full unlock erases the element, so look it up again rather than keep
// it.
MapElement* MapElementsHolder::Get(MapElementType type) const {
    for (const auto& element : elements_) {
        if (element->Type() == type) return element.get();
    }
    return nullptr;
}

bool MapElementsHolder::StandsOn(const MapElement& element, int index) const {
    // Worked out from the unlock level at each call, so nothing has to be updated when the
    // garage's level changes.
    return screen_.Provider().GetMapIndex(element.UnlockLevel()) == index;
}

void MapElementsHolder::OnMapShown(int index) {
    for (const auto& element : elements_) {
        if (StandsOn(*element, index)) element->Show();
    }
}

void MapElementsHolder::OnMapHidden(int index) {
    for (const auto& element : elements_) {
        if (StandsOn(*element, index)) element->Hide();
    }
}

}  // namespace Vantor
