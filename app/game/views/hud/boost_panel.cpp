/*
 * Runs the row of booster buttons. They are made once from the settings; Init ties them to a game
 * and CleanupGame unties them, with lifetimes that are renewed to end old subscriptions. A click
 * must first be allowed by the boost service, may select the booster in the game, and is then
 * announced with its stock. Stock changes either redraw a button at once or wait in dirtyBoosters_
 * until Refresh plays them.
 */
#include "app/game/views/hud/boost_panel.h"

#include <algorithm>

#include "app/game/contracts/i_suggest_boost_behaviour.h"
#include "app/play/contracts/i_boost_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "engine/ui/canvas.h"
#include "gameplay/behaviours/behaviour_controller.h"
#include "gameplay/boosters/i_boost_controller.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {
namespace {

constexpr std::array kButtonNames{"ButtonA", "ButtonB", "ButtonC", "ButtonD"};

}  // namespace

BoostPanel::BoostPanel(IApplicationServices& services, IGameViewModel& viewModel, Node go)
    : services_(services), viewModel_(viewModel), go_(go), tip_(services, viewModel) {
    Rows<Boost> boosts = services.SettingsService().GetBoosts();
    std::sort(boosts.begin(), boosts.end(), [](auto& a, auto& b) { return a->position < b->position; });
    // Boosters beyond the four slots get no button, so lookups by type have to allow for a miss.
    for (std::size_t place = 0; place < std::min(boosts.size(), kButtonNames.size()); ++place) {
        AddButton(boosts[place]->Type(), static_cast<int>(place));
    }
}

void BoostPanel::AddButton(BoostType type, int place) {
    const Node slot = go_.At(kButtonNames.at(place));
    // The handlers capture this, so the panel has to stay at its address as long as its buttons
    // exist.
    buttons_.try_emplace(type, services_, type, slot,
                         BoostButton::Handlers{.onBoostClicked = [this, type] { OnBoostClicked(type); },
                                               .onPadlockClicked = [this, type, place] { tip_.Clicked(type, place); }});
    arrowHighlights_.AddBoostArrow(type, slot.At("HighlightArrowAnimator").Require<Animator>());
}

void BoostPanel::Init(IGame& game) {
    game_ = &game;
    game.Boost().OnBoostSelected().Subscribe(untilCleanup_, [this](BoostType selected) {
        // A selected type that has no button deselects the whole row.
        for (auto& [type, button] : buttons_) button.SetState(type == selected);
    });
    // Reads game_, so it has to follow the assignment above.
    InitBoostBehaviour();
    Disable();
    if (HasGoals(game)) {
        Show();
    } else {
        Hide();
    }
}

void BoostPanel::CleanupGame() {
    untilCleanup_.Renew();
    suggestions_.Renew();
    game_ = nullptr;
    tip_.Hide();
    arrowHighlights_.HideArrow();
}

void BoostPanel::Reset() {
    // Waiting counts are dropped because Build reads the present stock itself.
    dirtyBoosters_.clear();
    for (auto& [type, button] : buttons_) {
        button.Rebind();
        button.Build();
    }
}

void BoostPanel::Show() {
    go_.SetActive(true);
    Enable();
    // Renewing first keeps a repeated Show from leaving two subscriptions.
    whileShown_.Renew();
    services_.BoostService().OnBoostChanged().Subscribe(
        whileShown_, [this](BoostType type, int count) { OnBoostCountChanged(type, count); });
    Reset();
}

void BoostPanel::Hide() {
    whileShown_.Renew();
    go_.SetActive(false);
}

void BoostPanel::Enable() {
    for (auto& [type, button] : buttons_) button.EnableButtons();
}

void BoostPanel::Disable() {
    for (auto& [type, button] : buttons_) button.DisableButtons();
}

void BoostPanel::AddInteractiveCheck(LifetimeRef lifetime, std::function<bool()> check) {
    std::erase_if(interactiveChecks_, [](const InteractiveCheck& old) { return !old.lifetime.Alive(); });
    interactiveChecks_.push_back({std::move(lifetime), std::move(check)});
}

bool BoostPanel::IsInteractive() {
    // Checks are stacked with the newest at the back. The last one still alive decides alone, and
    // an older one takes over again when that ends. With no live check the answer is no.
    const auto newest = std::find_if(interactiveChecks_.rbegin(), interactiveChecks_.rend(),
                                     [](const InteractiveCheck& check) { return check.lifetime.Alive(); });
    return game_ != nullptr && newest != interactiveChecks_.rend() && newest->allows();
}

void BoostPanel::OnBoostClicked(BoostType type) {
    const IBoostService& boosts = services_.BoostService();
    if (!boosts.CanClickBoost()) return;
    tip_.Hide();

    // Taken before SelectBoost, so listeners get the stock as it was at the click.
    const int quantity = buttons_.at(type).Quantity();
    if (IsInteractive() && (quantity > 0 || boosts.IsInfinite(type))) game_->Boost().SelectBoost(type);
    // Announced even when nothing was selected, for instance at a stock of 0; HumanInput applies
    // its own test before passing the click on.
    onClicked_.Invoke(type, quantity);
}

void BoostPanel::OnBoostCountChanged(BoostType type, int count) {
    BoostButton* const button = GetButton(type);
    if (button == nullptr) return;
    if (autoUpdateBoostCountTexts_) {
        dirtyBoosters_.erase(type);
        button->Build();
    } else {
        // Just the latest count is kept: changes to 3, 2 and then 1 play as one run to 1. A type
        // without a button has returned above, so Refresh can use at without throwing.
        dirtyBoosters_[type] = count;
    }
}

void BoostPanel::Refresh() {
    // The map is emptied before the loop starts, so a change noted while it runs is kept for the
    // next Refresh.
    for (const auto& [type, count] : std::exchange(dirtyBoosters_, {})) buttons_.at(type).PlayBoostCount(count);
}

void BoostPanel::InitBoostBehaviour() {
    // Renewed even when there is no game, so that an earlier behaviour's suggestions stop.
    suggestions_.Renew();
    if (game_ == nullptr) return;
    if (ISuggestBoostBehaviour* const behaviour = game_->SuggestBoost()) {
        behaviour->OnBoostSuggested().Subscribe(suggestions_, [this](BoostType type) { IndicateBoost(type); });
    }
}

BoostButton* BoostPanel::GetButton(BoostType type) {
    const auto found = buttons_.find(type);
    return found == buttons_.end() ? nullptr : &found->second;
}

void BoostPanel::IndicateBoost(BoostType type) {
    if (BoostButton* const button = GetButton(type)) button->AnimateSuggestion();
}

void BoostPanel::ChangeLayer(BoostType type, LayerType layer) {
    // Throws for a type without a button, where SetIsFreeBoost and IndicateBoost ignore it.
    viewModel_.Layers().SetLayer(*buttons_.at(type).Go().Require<Canvas>(), layer);
}

void BoostPanel::SetIsFreeBoost(BoostType type, bool value) {
    if (BoostButton* const button = GetButton(type)) button->SetIsFreeBoost(value);
}

}  // namespace Vantor
