#pragma once

namespace Vantor {

class ICarServices;
class IGame;

namespace LosingFlowHelper {

bool IsEnabled(const ICarServices& services);

/// The offer comes without a video, which is only ever offered for a level's first continue.
bool IsExtendedLosingFlow(bool adsEnabled, const ICarServices& services, const IGame& game);

/// What the progress event's running task would gain from this game.
int GetProgressEventTaskProgress(const ICarServices& services, IGame& game);

bool IsWinStreakAtStake(const ICarServices& services);

}  // namespace LosingFlowHelper

}  // namespace Vantor
