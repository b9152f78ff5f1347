/*
 * Shows the tips for locked boosts and the locked garage, and decides when they go away. A panel
 * moves from `Hidden` to `Shown`, then to `Hiding` while its closing animation plays, and back to
 * `Hidden` when the animator reports the end. The listeners that close it live in `whileShown_`,
 * and the usual back handler is off for the same span.
 */
#include "app/game/views/hud/tip_panels.h"

#include <fmt/format.h>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/foundation/app_state_service.h"
#include "app/foundation/event_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_view_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

// Number of corner nodes in the tip's template, one for each slot it can point to.
constexpr int kBoostCount = 4;

struct TipLockits {
    std::string_view title;
    std::string_view description;
};

// The tow truck uses the text keys named after the sprayer. Any type without a case of its own
// gets the joker's texts.
TipLockits LockitsOf(BoostType type) {
    switch (type) {
        case BoostType::CLOWN: return {"BoostTipPanel_ClownTitle", "BoostTipPanel_ClownDescription"};
        case BoostType::TOWTRUCK: return {"BoostTipPanel_SprayerTitle", "BoostTipPanel_SprayerDescription"};
        case BoostType::POLICE: return {"BoostTipPanel_PoliceTitle", "BoostTipPanel_PoliceDescription"};
        default: return {"BoostTipPanel_JokerTitle", "BoostTipPanel_JokerDescription"};
    }
}

int UnlockLevelOf(const ISettingsService& settings, BoostType type) {
    for (const auto& boost : settings.GetBoosts()) {
        if (boost->Type() == type) return boost->unlockLevel;
    }
    // No entry for this type in the settings, so the text would show level 0.
    return 0;
}

}  // namespace

TipPanel::TipPanel(IApplicationServices& services, IGameViewModel& viewModel, std::string_view prefab)
    : BaseGui(services.AudioService()), services_(services), viewModel_(viewModel) {
    SetGo(services.PrefabService().Get(kPooledPrefab, prefab, viewModel.Layers().GetPopupCanvas()));
    AddOnClickEvent("Tip", [this] { Hide(); });
    // Only here does the panel become `Hidden`, so until the event arrives it counts as `Hiding`.
    Go().Require<Animator>()->On(Life(), "TipHidden", [this] {
        Go().SetActive(false);
        state_ = State::Hidden;
    });
}

// Callers make sure that the panel is `Hidden` first, as a second call would add the listeners
// again.
void TipPanel::Show() {
    Go().SetActive(true);
    state_ = State::Shown;
    // Switched off so that a back press only closes the tip; `Hide` switches it on again.
    viewModel_.BackPressHandler().SetEnabled(false);

    services_.AppStateService().OnBackPressed().Subscribe(whileShown_, [this] { Hide(); });
    services_.EventService().AddListener<PlayerInputEvent>(whileShown_, [this](const PlayerInputEvent& input) {
        // The base class closes on any input, while the boost tip narrows this to one input type.
        if (ClosesOn(input.type)) Hide();
    });
    services_.EventService().AddListener<PopupChangeEvent>(whileShown_, [this](const PopupChangeEvent& popup) {
        // `NONE` means that a popup has gone, which is no reason to close the tip.
        if (popup.type != PopupType::NONE) Hide();
    });
}

void TipPanel::Hide() {
    // Several triggers can ask for the same closing, and only the first one counts.
    if (state_ != State::Shown) return;
    state_ = State::Hiding;
    // Drops the back, input and popup listeners at once, without waiting for the animation.
    whileShown_.Renew();
    Go().Require<Animator>()->SetTrigger("showOut");
    viewModel_.BackPressHandler().SetEnabled(true);
}

void BoostTipPanel::Clicked(BoostType type, int place) {
    // Clicks during the closing animation are ignored, so the texts do not change on a panel that
    // is fading out.
    if (InfoState() == State::Hiding) return;
    if (InfoState() == State::Shown && type == boostType_) return Hide();
    SetDataByType(type, place);
    // If the tip is already up for another boost, the new data is enough and `Show` is skipped.
    if (InfoState() == State::Hidden) Show();
}

void BoostTipPanel::SetDataByType(BoostType type, int place) {
    boostType_ = type;
    const ITranslationService& texts = Services().TranslationService();
    const auto [title, description] = LockitsOf(type);
    const int level = UnlockLevelOf(Services().SettingsService(), type);
    GetTextField("Tip/BoosterName")->SetText(texts.Translate(title));
    GetTextField("Tip/Description")->SetText(texts.Translate(description, {{"level", level}}));
    GetPlaceholder("Tip/Icon")->SetSprite(Services().SpriteFactoryService().GetBoostIcon(type));
    // `place` counts from 0 and the corner names from 1, so place 2 turns on "Corner3" and turns
    // the other three off. A place outside 0 to 3 leaves no corner visible.
    for (int i = 0; i < kBoostCount; ++i) GetChild(fmt::format("Tip/Corner{}", i + 1)).SetActive(i == place);
}

void GarageTipPanel::Clicked() {
    // A click while the panel is closing also lands here, where `Hide` does nothing. Analytics
    // therefore counts openings only.
    if (InfoState() != State::Hidden) return Hide();
    Services().AnalyticsService().Helper().DisplayPopupToUnlockClicked("garage", false);
    Show();
}

}  // namespace Vantor
