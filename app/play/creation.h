#pragma once

#include "app/play/flow/play_peers.h"
#include "app/play/flow/seeds_provider.h"
#include "app/play/flow/stage.h"

namespace Vantor {

class IApplicationServices;
class ICarServices;

// The steps of the container's creation order that make the economy's services with their peers. The game takes them
// among its other steps, and the tests that need an economy take the same.

void CreateLevelService(ICarServices& services);
void CreateUnlockService(ICarServices& services);
void CreateLifeService(ICarServices& services);
void CreateBoostService(ICarServices& services);
void CreateRewardService(ICarServices& services);
void CreateFuelService(ICarServices& services);
void CreateEndlessLevelsService(ICarServices& services);
void CreateGrandPrixEndlessLevelService(ICarServices& services);

// The peers of the services that play a level, which the game and the tests take alike.

PlayPeers PlayPeersOf(const ICarServices& services);
SeedsProvider::Peers SeedsPeersOf(const ICarServices& services);
/// Also the level editor's, whose test games skip the intro.
StagePeers LevelAnimationPeersOf(const IApplicationServices& services);

}  // namespace Vantor
