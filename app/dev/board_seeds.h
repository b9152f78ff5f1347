#pragma once

#include <string>
#include <vector>

#include "app/common/contracts/i_car_services.h"
#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "gameplay/level/board.h"
#include "gameplay/level/car.h"

namespace Vantor {

class IGame;

/// A stored seed that cannot give the board's games, and why. The seed is empty when the board as a whole is wrong.
struct WrongSeed {
    std::string seed;
    std::string reason;

    bool operator==(const WrongSeed&) const = default;
};

/// Checks the board seed, the part before the first comma, of each easy and regular seed; a seed without a comma is
/// not checked. Up to 3 characters it is a number. Longer, it is a digit pair for each random car of the level: a car
/// id of `cars`, and a direction from 1 to 4.
std::vector<WrongSeed> CheckBoardSeeds(const Board& board, const BoardData& data, const std::vector<Car>& cars);

/// Downloads the list of tests, then the settings of each and the default ones, and logs each wrong seed with its
/// test, board and reason. A download that fails is passed over.
void CheckSeeds(ICarServices& services);

/// The board seed and version of the level being played, on "Prefabs/Debug/BoardSeedView"; empty outside a level.
class BoardSeedDebugView : public Component {
public:
    void Init(ICarServices& services);
    void RefreshView();

private:
    void OnStart() override;
    void OnPlayServiceStart(IGame&) { RefreshView(); }

    ICarServices* services_ = nullptr;
    Ref<Label> seedText_;
    Ref<Label> boardVerText_;
};

}  // namespace Vantor
