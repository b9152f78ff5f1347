#pragma once

namespace Vantor {

class ICarServices;

/// Adds templates, sprites, audio, tweens and effects, and updates the effects each frame.
/// Nothing is downloaded, unless the test has added its own `IAddressableServiceCached` before.
void AddAssetServices(ICarServices& services);

}  // namespace Vantor
