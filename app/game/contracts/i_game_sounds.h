#pragma once

namespace Vantor {

/// Runs of notes for what happens around a game. They are spaced out, however quickly they are asked for.
class IGameSounds {
public:
    virtual ~IGameSounds() = default;

    /// A car of the rush hour: each is a step higher than the one before it.
    virtual void Rush() = 0;
    /// A goal bounces in the intro.
    virtual void Bounce() = 0;
};

}  // namespace Vantor
