#pragma once

#include <memory>
#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

class ICarServices;
struct Settings;

/// The settings and the board database on the device. They belong together, so they are replaced together.
namespace StoredContent {

/// The A/B test that they were downloaded for; 0 for the built-in ones.
constexpr std::string_view kDownloadedTestIdKey = "downloaded_test_id";

/// Both compressed, as the storage and the app carry them.
struct Packed {
    std::string settings;
    std::string boards;
};

bool Exists(const ICarServices& services);

/// Checks the stored board database on a worker, and sets it aside when it cannot be read whole, so that it counts as
/// missing from then on.
Task<> SetAsideDamagedBoards(LifetimeRef lifetime, ICarServices& services);

/// Gives the settings that it stored. Throws when either half is damaged, before anything is written, and when a
/// write fails.
Task<std::shared_ptr<Settings>> Install(LifetimeRef lifetime, ICarServices& services, Packed packed);

/// Also records the versions, and gives the settings that it stored, so that nobody reads them back. A failure is
/// reported, and gives null.
Task<std::shared_ptr<Settings>> InstallBuiltIn(LifetimeRef lifetime, ICarServices& services);

}  // namespace StoredContent

}  // namespace Vantor
