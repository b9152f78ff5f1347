#pragma once

namespace Jastrel::Gameplay {

/// What the pointer is doing; Hit is a press.
enum class InputState { None = 0, Hit = 1, Release = 2, Move = 3 };

/// Whether the car that a tap sends is a booster.
enum class PlayerInputType { Default = 0, Boost = 1 };

}  // namespace Jastrel::Gameplay
