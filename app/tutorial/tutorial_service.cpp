/*
 * Decides which first-time flow the player is in and lays that flow's boards on the map. The first
 * settings event makes `TutorialService` call `Settle`, which weighs the stored flow against the
 * settings, keeps the outcome in memory and writes it back to the prefs. The boards it leaves are
 * then swapped onto the map's positions from 1 upwards.
 */
#include "app/tutorial/tutorial_service.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {
namespace {

constexpr int kNoFlow = -1;

}  // namespace

void FTUEProcessor::Settle() {
    const int storedFlow = prefs_.GetEncrypted<int>(kFlowKey).value_or(0);
    const auto& models = settings_.GetFTUEModels();
    // Saving `kNoFlow` makes this lasting: the next start reads -1 and ends here again, whatever
    // the settings say by then.
    if (storedFlow == kNoFlow || storedFlow == 0 || models.empty() || !models.front()) return Store(kNoFlow, 0);

    const FTUEModel& model = *models.front();
    // The settings win while they still describe the stored flow. Otherwise the boards saved on an
    // earlier start carry the flow on.
    if (model.flow == storedFlow && AreValid(model.boards)) {
        boards_ = model.boards;
        prefs_.SaveEncrypted(kBoardsKey, boards_);
        return Store(storedFlow, model.noLandingPageBetweenLevels);
    }
    const auto storedBoards = prefs_.GetEncrypted<std::vector<int>>(kBoardsKey);
    if (!storedBoards || !AreValid(*storedBoards)) return Store(kNoFlow, 0);
    boards_ = *storedBoards;
    Store(storedFlow, prefs_.GetEncrypted<int>(kNoLandingPageIndex).value_or(0));
}

bool FTUEProcessor::AreValid(const std::vector<int>& boardIds) const {
    std::set<int> seen;
    // `insert` refuses a repeated id, so {3, 5, 3} fails at its last entry.
    return !boardIds.empty() && std::all_of(boardIds.begin(), boardIds.end(), [&](int id) {
        return id != 0 && seen.insert(id).second && boardService_.GetBoardById(id) != nullptr;
    });
}

void FTUEProcessor::Store(int flow, int noLandingLevel) {
    flow_ = flow;
    // 0 stands for "no number of its own" and takes the gatekeeper's. The number saved is the
    // resolved one, which `Settle` reads back when the settings no longer match.
    noLandingPageBetweenLevels_ =
        noLandingLevel != 0 ? noLandingLevel : settings_.GetGatekeeper().noLandingPageBeetweenLevels;
    prefs_.SaveEncrypted(kFlowKey, flow_);
    prefs_.SaveEncrypted(kNoLandingPageIndex, noLandingPageBetweenLevels_);
}

TutorialService::TutorialService(LifetimeRef life, ICarPlayerPrefsService& prefs, ISettingsService& settings,
                                 IBoardService& boards)
    : processor_(prefs, settings, boards), untilFirstContent_(life) {
    settings.OnSettingsSet().Subscribe(untilFirstContent_, [this, &boards] {
        // Ended before the rest, so that later settings events do not settle the flow again.
        untilFirstContent_.End();
        processor_.Settle();
        std::vector<int> positions(processor_.FTUEBoards().size());
        // Three boards give the positions 1, 2, 3, paired by index with the boards' ids.
        std::iota(positions.begin(), positions.end(), 1);
        if (!positions.empty()) boards.TrySwapBoardsOnMap(positions, processor_.FTUEBoards());
    });
}

}  // namespace Vantor
