#pragma once

#include <map>

#include "app/play/contracts/i_play_manager.h"
#include "app/play/flow/play_peers.h"

namespace Vantor {

class IAnalyticsHelper;

/// Reports the games of one play manager to analytics. A container without analytics reports nothing.
class GameLogger final : public IGameLogger {
public:
    GameLogger(const PlayPeers& peers, IPlayManager& manager) : peers_(peers), manager_(manager) {}

    /// Reports that the manager's game has started, and follows it while `lifetime` lasts.
    void Init(LifetimeRef lifetime);
    /// Worked out once for each board.
    std::string GetBoardRules() override;

private:
    void ReportStart(IAnalyticsHelper& helper, const IGame& game);
    void ReportResult(IAnalyticsHelper& helper, const IGame& game, GameResult result);

    const PlayPeers& peers_;
    IPlayManager& manager_;
    std::map<int, std::string> cachedBoardRules_;
};

}  // namespace Vantor
