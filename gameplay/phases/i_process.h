#pragma once

namespace Jastrel::Gameplay {

/// One step of setting up a level. It is made, run once and dropped.
class IProcess {
public:
    virtual ~IProcess() = default;

    virtual void Process() = 0;
};

}  // namespace Jastrel::Gameplay
