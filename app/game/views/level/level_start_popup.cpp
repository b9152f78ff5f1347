/*
 * Builds the popup that stands before a level and turns the player's choice into the next step.
 * The constructor reads the stars, adds the components and reports "open"; OnPopupShown then gives
 * the tutorial its chance. A choice is kept as a click action in frame_, and OnPopupHidden reads
 * it once the popup has gone. The ways on are built as callbacks, which are either run at once or
 * handed to a follow-up popup such as the one for missing lives.
 */
#include "app/game/views/level/level_start_popup.h"

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/game/contracts/game_view_services.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/game/views/level/components/coin_reward.h"
#include "app/game/views/level/components/ribbon_titles.h"
#include "app/game/views/level/components/stars.h"
#include "app/game/views/level/play_button_component.h"
#include "app/game/views/level/quit_manager.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_live_ops_widgets.h"
#include "app/play/contracts/i_level_score_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/play/contracts/i_play_service.h"
#include "app/shop/contracts/i_ads_service.h"
#include "app/ui/contracts/i_common_popups.h"

namespace Vantor {

void LevelStartPopupReferences::Members(MemberVisitor& member) {
    PopupReferences::Members(member);
    member("TargetComponent", targetComponent);
    member("DoubleTargetComponent", doubleTargetComponent);
    member("CoinRewardIndicator", coinRewardIndicator);
    member("PlayComponent", playComponent);
    member("StarsComponent", starsComponent);
    member("WinStreakPlayerBadge", winStreakPlayerBadge);
    member.Optional("DescriptionIcon", descriptionIcon);
    member("Close", close);
}

// Serves both prefabs, so whatever is bound here has to exist in the start popup as well as in the
// retry popup.
void LevelStartPopup::BindParts(Node go) {
    const auto& parts = *go.GetOrAdd<LevelStartPopupReferences>();
    LevelPopupFrame::Bind(go);
    LevelPopupFrame::BindGoals(parts.targetComponent, parts.doubleTargetComponent);
    parts.coinRewardIndicator.GetOrAdd<CoinRewardIndicatorComponentReferences>();
    parts.playComponent.GetOrAdd<PlayButtonComponentReferences>();
    parts.starsComponent.GetOrAdd<StarsPopupComponentReferences>();
}

LevelStartPopup::LevelStartPopup(ICarViews& views, LevelStartRequest request, bool isRetry)
    : Popup(views, isRetry ? kRetryPrefab : kStartPrefab, PopupType::NONE),
      frame_(*this, views, *request.board, request.gameType),
      request_(std::move(request)),
      isRetry_(isRetry),
      tutorial_(views) {
    // Other game types keep 0 stars. The value has to be set before AddComponents and SendEvent,
    // since both read it.
    if (request_.gameType == GameType::RegularGame) {
        stars_ = Services<GameViewServices>().LevelScore().GetPlayerStarCount(request_.board->position);
    }
    AddComponents();
    if (request_.source == LevelStartSource::Next) PlaySound("banner_next_level");
    SendEvent("open");
}

void LevelStartPopup::AddComponents() {
    const auto& parts = Component();
    Board& board = *request_.board;
    const GameType gameType = request_.gameType;

    frame_.AddGoals(parts.targetComponent, parts.doubleTargetComponent, Goals::Of(ApplicationServices(), board));
    frame_.AddFuelIfActive();
    AddComponent<CoinRewardIndicatorComponent>(frame_.ShouldBeActive(PopupComponent::CoinReward),
                                               parts.coinRewardIndicator, Views(), board.isHard);

    // Endless levels count without the service being asked, because || stops at the first true
    // operand; for the other types the board decides.
    const bool countsForStreak =
        gameType == GameType::EndlessLevels ||
        Services<GameViewServices>().LiveOps().WinStreakEvent().Service().IsWinStreakBoard(board);
    frame_.AddWinStreakBadgeIfActive(parts.winStreakPlayerBadge,
                                     {.active = countsForStreak, .allowStartTooltip = true});

    const TitleOccasion occasion = isRetry_ ? TitleOccasion::Retry : TitleOccasion::Start;
    // The title is passed as a function that reads request_ through `this`, so it may run only
    // while the popup exists.
    frame_.AddRibbon(
        [this, occasion] {
            return RibbonTitle(ApplicationServices().TranslationService(), Services<GameViewServices>(), occasion,
                               *request_.board, request_.gameType);
        },
        true);
    // Kept for CurrentButton, which dereferences it without a check and so must not be called
    // before this line has run.
    playButton_ = &MakeChild<PlayButtonComponent>(parts.playComponent, Views(), gameType, isRetry_, frame_.Closer());

    const bool isEvent = IsRewardRush(gameType) || gameType == GameType::TropicalAdventure;
    // Only the retry of a Reward Rush or Tropical Adventure level goes without stars. The start
    // popup of those types still has the component, with a count of 0.
    AddComponent<StarsPopupComponent>(!(isRetry_ && isEvent), parts.starsComponent, Views(), stars_, board.isHard,
                                      true);
    // The start prefab lacks this icon, so it is touched on a retry only.
    if (isRetry_) parts.descriptionIcon.SetActive(!IsRewardRush(gameType));
}

Ref<Button> LevelStartPopup::CurrentButton() const {
    return playButton_->CurrentButton().button;
}

void LevelStartPopup::OnPopupShown() {
    // These are the buttons that the tutorial blocks beside the play button. One that is missing
    // from this list would stay clickable during the lesson.
    std::vector<Ref<Button>> others = Component().winStreakPlayerBadge.GetAllInChildren<Button>(Among::All);
    others.push_back(Component().close);
    tutorial_.Start(*request_.board, *this, CurrentButton(), others);
}

void LevelStartPopup::OnPopupHidden() {
    // Comes before the switch, because the cases below may open another popup at once, and the
    // tutorial must have released the shared blend and the hand by then.
    tutorial_.Finish();
    const ICarPopups& popups = Views().Popups();
    switch (frame_.ClickAction()) {
        case PopupClickAction::Close:
            SendEvent("close");
            CallIfSet(request_.onClose);
            break;
        case PopupClickAction::Play:
            SendEvent("play_level");
            // StartGame only builds the callback, hence the invoke. The same builder supplies the
            // deferred start for the popup about lives below.
            std::invoke(StartGame(0));
            break;
        case PopupClickAction::FreeMoves:
            SendEvent("ad_play_level");
            // The reward of the ad placement becomes the number of extra moves, where a plain
            // start passes 0.
            std::invoke(StartGame(Services<GameViewServices>().Ads().GetReward(Placement::StartLevelMoves)));
            break;
        case PopupClickAction::Retry:
            // Only Tropical Adventure restarts through the play service; for the other game types
            // this action quits the current game.
            std::invoke(request_.gameType == GameType::TropicalAdventure ? Restart() : CallQuit());
            break;
        // Takes two ways on: the first starts the level, the second is for a player who declines.
        case PopupClickAction::OutOfLifes: popups.Losing().ShowNoLifes(StartGame(0), GiveUpWithoutLives()); break;
        case PopupClickAction::OutOfFuel:
            // A popup with the source Default starts its board. With another source, such as the
            // TropicalAdventure that ShowOnLevelEnd sets for a lost try, the play service restarts
            // instead.
            popups.Losing().ShowNoFuel(request_.source == LevelStartSource::Default ? StartGame(0) : Restart(),
                                       ShowMe());
            break;
        case PopupClickAction::NoInternet: popups.Common().ShowConnect(ShowMe()); break;
        case PopupClickAction::WinStreakEventPopup: frame_.ShowWinStreakEvent(ShowMe()); break;
        default: break;
    }
}

// Reports stars_ as read at construction, so "open" and the closing event of one popup carry the
// same count.
void LevelStartPopup::SendEvent(std::string_view name) const {
    const LevelStartEventData data{stars_, request_.source, request_.gameType, request_.board->position,
                                   request_.board->id};
    isRetry_ ? frame_.Analytics().RetryWindowEvent(name, data) : frame_.Analytics().StartLevelWindowEvent(name, data);
}

// Captures the start manager by reference and shares ownership of the board, but never captures
// `this`, as the callback may run after the popup has been destroyed.
Callback LevelStartPopup::StartGame(int extraMoves) const {
    return [&start = Services<GameViewServices>().StartManager(), board = request_.board, gameType = request_.gameType,
            extraMoves] { start.CallStart(board, gameType, extraMoves); };
}

Callback LevelStartPopup::Restart() const {
    // CallQuit() is evaluated here and its result stored, so the failure path does not need the
    // popup either.
    return [&play = Services<GameViewServices>().PlayService(), onFail = CallQuit()] { play.Restart(onFail); };
}

Callback LevelStartPopup::CallQuit() const {
    return [&play = Services<GameViewServices>().PlayService(), &quit = Views().Get<QuitManager>()] {
        // The game is looked up when the callback runs, not when it is made. Without a manager or
        // a game nothing happens; otherwise the local shared pointer keeps the game alive through
        // the call.
        const IPlayManager* const manager = play.Manager();
        const std::shared_ptr<IGame> game = manager != nullptr ? manager->Game() : nullptr;
        if (game) quit.CallQuit(*game, PopupClickAction::Close);
    };
}

// After a lost level there is no going back to its start: declining the lives leaves the board, as closing does.
Callback LevelStartPopup::GiveUpWithoutLives() const {
    // A retry without an onClose has no way to leave, so it falls back to showing the popup again,
    // as a first start does.
    if (isRetry_ && request_.onClose) return request_.onClose;
    return ShowMe();
}

Callback LevelStartPopup::ShowMe() const {
    // Copies the whole request, so the popup comes back with the same board, source and onClose.
    // It goes through ShowLevelStart, and therefore the win streak pause is checked again.
    return [&views = Views(), request = request_] {
        views.Popups().Level().ShowLevelStart(request.board, request.gameType, request.source, request.onClose);
    };
}

}  // namespace Vantor
