#pragma once

namespace Jastrel::Gameplay {

/// A rule that watches one kind of field and changes it on its own initiative.
class IBehaviour {
public:
    virtual ~IBehaviour() = default;

    virtual void MoveFinished() = 0;
    /// Called when the behaviour is attached.
    virtual void Init() = 0;
    /// Called when it is detached and when the game ends, so possibly more than once.
    virtual void Destroy() = 0;
};

}  // namespace Jastrel::Gameplay
