#pragma once

namespace Vantor {

class ICarServices;

/// The services that everything else stands on: the application, time, timers, events and input. For a container
/// other than the game's own, which makes these as part of its start.
void CreateFoundationServices(ICarServices& services);

}  // namespace Vantor
