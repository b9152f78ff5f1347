#pragma once

#include <array>
#include <optional>

#include "gameplay/level/enums.h"

/// The order of the goal kinds, and the families they fall into.
namespace Jastrel::Gameplay::TargetsInfo {

using enum TargetType;

/// Every kind, in the order in which a level's goals are held and take their turns.
constexpr std::array kSupported{Snow,    Grass, Ambulance, TowTruck, Taxi,       Train,   Tram,   Race,
                                Rally,   Red,   Blue,      Green,    Yellow,     Orange,  Violet, Wreck,
                                Balloon, Tire,  Bin,       BigPlane, SmallPlane, Chopper, Empty};

/// Every kind, in the order in which goal icons are shown.
constexpr std::array kSupportedByIcon{Empty, BigPlane, SmallPlane, Chopper,  Grass,     Snow,   Train, Tram,
                                      Race,  Rally,    Taxi,       TowTruck, Ambulance, Bin,    Tire,  Balloon,
                                      Wreck, Red,      Blue,       Green,    Yellow,    Orange, Violet};

constexpr std::array kColorTargets{Blue, Green, Orange, Red, Violet, Yellow};
constexpr std::array kPathMovableVehicles{Tram, Train, Race, Rally};
constexpr std::array kRailVehicles{Tram, Train};
constexpr std::array kRallyRaceVehicles{Race, Rally};
constexpr std::array kForwardMovableVehicles{Ambulance, Taxi, TowTruck};
constexpr std::array kBollardTargets{Wreck, Bin, Balloon, Tire, TowTruck};
constexpr std::array kWreckBasedTargets{Wreck, Bin, Balloon, Tire};
constexpr std::array kGroundTargets{Train, Snow, Grass, Tram, Taxi, Rally, Race, Chopper, BigPlane, SmallPlane};

/// A kind's rank in `kSupported`; nothing for an unsupported one.
std::optional<int> TargetOrder(TargetType type);

/// A kind's rank in `kSupportedByIcon`.
std::optional<int> IconTargetOrder(TargetType type);

/// Negative when `a` comes first. A kind without a rank equals every other.
int CompareByTargetOrder(TargetType a, TargetType b);

}  // namespace Jastrel::Gameplay::TargetsInfo
