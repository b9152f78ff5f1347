#pragma once

#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"

namespace Vantor {

struct BuildConfig;
class IAbTestService;
class ICarPlayerPrefsService;
class ISettingsService;

}  // namespace Vantor

namespace Vantor::InstallVersionService {

struct Peers {
    ISettingsService& settings;
    ICarPlayerPrefsService& prefs;
    const BuildConfig& build;
    /// None without A/B tests.
    Late<IAbTestService> abTest;
};

/// Records the app's version and the A/B test under "install_version" once the first content has settled that test.
/// Later runs leave it alone.
void Init(LifetimeRef lifetime, Peers peers);

}  // namespace Vantor::InstallVersionService
