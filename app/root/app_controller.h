#pragma once

#include "app/foundation/process.h"

namespace Vantor {

class ICarServices;

/// The entry: sets the process up on a runtime, and starts the game a moment later.
class AppController {
public:
    AppController(Runtime& runtime, const LaunchSettings& launch);
    ~AppController();

    AppProcess& Process() { return process_; }

    /// The running game's services; null until they all exist, and again during a restart.
    ICarServices* Services() const { return servicesLife_.Alive() ? services_ : nullptr; }
    /// Raised for the first run and for each restart. The developer tools attach themselves here.
    Event<ICarServices&>& OnServicesReady() { return onServicesReady_; }

private:
    void AddGameScene();
    void OpenFirstSceneLater();

    AppProcess process_;
    ICarServices* services_ = nullptr;
    LifetimeRef servicesLife_;
    Event<ICarServices&> onServicesReady_;
    Lifetime entry_;
};

}  // namespace Vantor
