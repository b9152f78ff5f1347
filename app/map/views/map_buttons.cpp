/*
 * Puts the level buttons and the endless button on the map and turns taps on them into level
 * starts. `BaseMapButton` places the prefab, listens to touches and owns the avatars; the derived
 * buttons decide whether they are unlocked, whether they take input and what opening means. A
 * touch first updates the look, and only an accepted click on the current page reaches `Open`.
 * `Destroy` must run before the object can be used again, because it goes back to the prefab
 * service.
 */
#include "app/map/views/map_buttons.h"

#include "app/assets/audio_service.h"
#include "app/assets/car_tween_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/map/contracts/map_view_services.h"
#include "app/map/views/map_screen.h"
#include "app/map/views/map_taps.h"
#include "app/play/contracts/i_endless_levels_service.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/state/contracts/i_episode_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_menu_screen.h"
#include "app/ui/popups_manager.h"
#include "engine/animation/tween.h"

namespace Vantor {

namespace {

// The index is the star count, from 0 to 3.
constexpr std::string_view kStars[] = {"Stars/StarEmpty", "Stars/Star1", "Stars/Star2", "Stars/Star3"};
constexpr Vec3 kButtonScale{1.6F, 1.6F, 1};

int PlayerLevel(const IApplicationServices& services) {
    return services.GameStateService().GameState().playerProgress.Level();
}

}  // namespace

// Does not set the look: `SetLook` calls `IsUnlocked`, which is pure virtual until the derived
// part exists. The derived constructors do it instead.
BaseMapButton::BaseMapButton(MapScreen& screen, std::string_view prefab, Vec2 place)
    : BaseGui(screen.ApplicationServices().AudioService()), screen_(screen), onMap_(screen.Life()) {
    SetGo(screen.Place(prefab, place));
    Go().SetLocalScale(kButtonScale);
    ListenToTouches(onMap_, Go(), [this](InputButton::State state) { OnButtonClicked(state); });
}

void BaseMapButton::Destroy() {
    // Ends first, so that no touch or level change reaches this button once its object has been
    // returned and may serve another.
    onMap_.End();
    AvatarCreator::Destroy(avatars_);
    screen_.ApplicationServices().PrefabService().Return(Go());
    SetGo({});
}

void BaseMapButton::OnButtonClicked(InputButton::State state) {
    // Checked afresh for every touch state. If a popup opens between the press and the click on a
    // level button, the click releases the look but opens nothing.
    const bool accepted = IsUnlocked() && AcceptsInput();
    SetLook(accepted && state == InputButton::State::Hit);
    if (!accepted || state != InputButton::State::Click || !IsMapTheCurrentPage(screen_.Views())) return;
    AudioService().Play("click2", AudioPlayMode::Normal);
    Open();
}

// Leaves one of the three looks on: locked shows "Disabled", unlocked shows "Active" or "Finish".
// That relies on `pressed` being true only for an unlocked button, which `OnButtonClicked`
// ensures.
void BaseMapButton::SetLook(bool pressed) {
    GetChild("Active").SetActive(pressed);
    GetChild("Disabled").SetActive(!IsUnlocked());
    GetChild("Finish").SetActive(IsUnlocked() && !pressed);
}

void BaseMapButton::UpdateAvatars(int level) {
    // The old avatars go before new ones are created, so repeated refreshes do not pile them up.
    AvatarCreator::Destroy(avatars_);
    avatars_ = AvatarCreator::Create(screen_, level);
}

MapButton::MapButton(MapScreen& screen, int index)
    : BaseMapButton(screen,
                    screen.Services<MapViewServices>().LevelService().IsHard(index) ? "MapLvlSRHard" : "MapLvlSR",
                    screen.Provider().GetButtonPosition(index)),
      index_(index) {
    IApplicationServices& services = screen.ApplicationServices();
    GetChild<Label>("Text")->SetText(std::to_string(index));
    Refresh();
    screen.Services<MapViewServices>().LevelService().OnLevelChanged().Subscribe(OnMap(), [this](int) { Refresh(); });

    // The object may have been the pulsing one in its last use.
    const Node pin = GetChild("Finish");
    // The old tween is killed before the scale is reset, or it would go on writing its own scale
    // over it.
    services.GetScene().Service<Tweens>().Kill(pin);
    pin.SetLocalScale(1);
    if (index == PlayerLevel(services)) services.TweenService().MapPinActiveAnimation(OnMap(), pin);
}

void MapButton::Refresh() {
    SetLook(false);
    // For a player at level 8, buttons 1 to 7 are conquered and 8 is not. A locked level gets
    // "Current" too, but `SetLook` has switched off its parent "Finish", so it does not show.
    const bool conquered = index_ < PlayerLevel(Screen().ApplicationServices());
    GetChild("Finish/Done").SetActive(conquered);
    GetChild("Finish/Current").SetActive(!conquered);
    GetChild("Stars").SetActive(conquered);
    const int count = Screen().Services<MapViewServices>().LevelScore().GetPlayerStarCount(index_);
    // Turns one star picture on and the rest off: a count of 2 leaves only "Stars/Star2".
    for (int stars = 0; stars < std::ssize(kStars); ++stars) GetChild(kStars[stars]).SetActive(stars == count);
    UpdateAvatars(index_);
}

bool MapButton::IsUnlocked() const {
    return Screen().Services<MapViewServices>().LevelService().IsUnlocked(index_);
}

bool MapButton::AcceptsInput() const {
    return Screen().InputBlockade().CheckEnabled(index_) && !Screen().Views().Popups().Manager().Active() &&
           !Screen().ApplicationServices().GameService().InGame();
}

void MapButton::Open() {
    Screen().Clicked(index_, LevelStartSource::Default);
}

EndlessLevelButton::EndlessLevelButton(MapScreen& screen)
    : BaseMapButton(screen, "MapLvlEndless", screen.Provider().EndlessLevelButtonPosition(true)),
      maxLevel_(screen.Services<MapViewServices>().EpisodeService().MaxLevel()) {
    // This button does not listen for level changes; its lock is brought up to date here and again
    // at every touch.
    SetLook(false);
    UpdateAvatars(maxLevel_ + 1);
}

bool EndlessLevelButton::IsUnlocked() const {
    return Screen().Services<MapViewServices>().EndlessLevels().IsActive();
}

bool EndlessLevelButton::AcceptsInput() const {
    // The blockade is asked about `MaxLevel` itself, while the avatars and `Open` use the number
    // after it.
    return Screen().InputBlockade().CheckEnabled(maxLevel_);
}

void EndlessLevelButton::Open() {
    Screen().SetLastLevelFromEndlessLevels(maxLevel_ + 1);
    // Without a board no popup opens, though the last level has been recorded by then.
    if (auto board = Screen().Services<MapViewServices>().EndlessLevels().Board()) {
        Screen().Views().Popups().Level().ShowLevelStart(std::move(board), GameType::EndlessLevels);
    }
}

}  // namespace Vantor
