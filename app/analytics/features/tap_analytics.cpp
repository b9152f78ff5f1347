/*
 * Reports two kinds of tap on the board: arrows that sent out a car, and taps that missed. For an
 * arrow, the spawn opens a record, a match marks it, and the end of the move sends it. For misses,
 * each input is checked against the board and a run of them is counted. Both work only in regular
 * games and renew an inner lifetime, per game or per level, to drop old handlers.
 */
#include "app/analytics/features/tap_analytics.h"

#include <fmt/format.h>

#include "app/analytics/analytics_utilities.h"
#include "app/common/contracts/i_car_services.h"
#include "app/foundation/event_service.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/hand_drawer.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/phases/i_spawn_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/rules/match_controller.h"
#include "shared/text.h"

namespace Vantor {

using namespace AnalyticsUtilities;

namespace {

bool IsInRegularGame(const AnalyticsPeers& peers) {
    const IPlayManager* manager = FindPlayManager(peers);
    return manager != nullptr && manager->GameType() == GameType::RegularGame;
}

// Cells without an accessible tile do not count as misses. On an accessible one, a tap misses if
// the cell is blocked, is no arrow or is occupied; a free, empty arrow cell is a hit.
bool IsMissClick(IPlayedLevel& board, Point cell) {
    const TileModel* tile = board.GetTile(cell);
    if (tile == nullptr || !tile->Accessible()) return false;
    return board.BlockedModule().IsBlocked(cell) || !board.ArrowModule().IsArrow(cell) || !tile->IsEmpty();
}

// Missing views, or views with no hand among them, count as no hand shown.
bool IsHandShown(const AnalyticsPeers& peers) {
    const auto* views = peers.views.Find();
    const auto* hand = views != nullptr ? views->Find<HandDrawer>() : nullptr;
    return hand != nullptr && hand->Active();
}

}  // namespace

ArrowClickAnalytics::ArrowClickAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder)
    : AnalyticsLittleHelper(peers, eventBuilder), lifetime_(peers.life) {
    if (auto* play = peers.play.Find()) {
        play->OnStart().Subscribe(lifetime_, [this](IGame& game) { Watch(game); });
        play->OnGameSettle().Subscribe(lifetime_, [this](GameResult) { watching_.End(); });
    }
}

void ArrowClickAnalytics::Watch(IGame& game) {
    arrowClick_.reset();
    // Renewed before the game type is checked, so that handlers of the previous game go even if
    // this game is not watched.
    watching_.Renew();
    if (!IsInRegularGame(Peers())) return;
    const IPlayedLevel& board = game.Controller();
    board.SpawnController().OnSpawn().Subscribe(
        watching_, [this](Point cell, FieldModel&, const Car& car) { arrowClick_ = ArrowClick{cell, car}; });
    // A match with no recorded click, such as one after the click has been reported, has nothing
    // to mark.
    board.MatchController().OnCarsMatched().Subscribe(watching_, [this](const FieldList&) {
        if (arrowClick_) arrowClick_->match = true;
    });
    // The handler holds a reference to the game, so it must not outlive it; `watching_` ends when
    // the game settles.
    board.MoveController().OnMoveFinished().Subscribe(watching_, [this, &game] { OnMoveFinished(game); });
}

// A move can finish more than once; its tap is reported the first time.
void ArrowClickAnalytics::OnMoveFinished(const IGame& game) {
    // Taking the record out empties the slot, so a second finish finds nothing and returns.
    const std::optional<ArrowClick> click = std::exchange(arrowClick_, std::nullopt);
    if (!click) return;
    // Point (3, 5) becomes "3_5".
    const std::string cell = fmt::format("{}_{}", click->point.x, click->point.y);
    Send({"arrow_click", "gameplay", cell, click->match ? "match" : "no_match"}, [&](Builder& event) {
        const Car& car = click->car;
        AddMovesLeft(event, &game);
        // A car without a colour is named by its type instead.
        event.Parameter("car", car.color != FieldColor::None ? EnumName(car.color) : EnumName(car.type));
    });
}

MissClickAnalytics::MissClickAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder)
    : AnalyticsLittleHelper(peers, eventBuilder), lifetime_(peers.life) {
    if (auto* levels = peers.levels.Find()) {
        levels->OnLevelChanged().Subscribe(lifetime_, [this](int level) { Refresh(level); });
    }
}

void MissClickAnalytics::Refresh(int level) {
    missedTouchesCount_ = 0;
    // Drops the listener of the previous level. Without this, every level change would add another
    // and one tap would be handled several times.
    listening_.Renew();
    // From `kMaxLevel` on no listener is added, so misses are no longer reported.
    if (level >= kMaxLevel) return;
    Peers().events->AddListener<PlayerInputEvent>(listening_,
                                                  [this](const PlayerInputEvent& input) { OnTap(input.position); });
}

void MissClickAnalytics::OnTap(Point cell) {
    const auto game = RunningGame(Peers());
    // Any tap that is not a miss ends the run: miss, miss, hit, miss is sent as 1, 2 and then 1.
    // The null check comes first because the last test uses the game.
    if (!game || !IsInRegularGame(Peers()) || !IsMissClick(game->Controller(), cell)) {
        missedTouchesCount_ = 0;
        return;
    }
    const FieldModel* field = game->Controller().GetField(cell);
    // A cell that holds no field is reported as "board".
    const std::string object = field != nullptr ? ToLower(EnumName(field->FieldType())) : "board";
    // The counter grows inside the callback, so the first miss is sent as 1, and the callback must
    // run once per event to keep the count right.
    Send(EventHead{"missclick", "gameplay", IsHandShown(Peers()) ? "True" : "False", object}.WithFacebook(),
         [&](Builder& event) { event.Parameter("missed", ++missedTouchesCount_); });
}

}  // namespace Vantor
