#pragma once

namespace Vantor {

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

}  // namespace Vantor
