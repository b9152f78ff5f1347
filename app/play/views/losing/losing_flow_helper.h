#pragma once

namespace Vantor {

class IApplicationServices;
class IGame;
class PlayViewServices;

namespace LosingFlowHelper {

bool IsEnabled(const IApplicationServices& services);

/// The offer comes without a video, which is only ever offered for a level's first continue.
bool IsExtendedLosingFlow(bool adsEnabled, const PlayViewServices& services, const IGame& game);

/// What the progress event's running task would gain from this game.
int GetProgressEventTaskProgress(const PlayViewServices& services, IGame& game);

bool IsWinStreakAtStake(const PlayViewServices& services);

}  // namespace LosingFlowHelper

}  // namespace Vantor
