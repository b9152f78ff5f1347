#pragma once

#include "app/common/contracts/primitives.h"

namespace Vantor {

class IBackPressHandler;
class ICarView;
class ILayers;

/// What the board and the HUD need of the views. The game and the level editor each have their own.
class IGameViewModel {
public:
    virtual ~IGameViewModel() = default;

    virtual ILayers& Layers() const = 0;
    virtual ICarView& CarView() const = 0;
    virtual IBackPressHandler& BackPressHandler() const = 0;
};

}  // namespace Vantor
