#pragma once

namespace Vantor {

/// Keeps the effects that it handed out while they wait or play.
class IAnimationService {
public:
    virtual ~IAnimationService() = default;

    /// Plays those whose delay has run out, the last added first.
    virtual void Update(float deltaTime) = 0;
    /// Disposes them all.
    virtual void Clear() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Vantor
