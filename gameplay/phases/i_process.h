#pragma once

namespace Jastrel::Gameplay {

struct FieldData;

/// One step of setting up a level. It is made, run once and dropped.
class IProcess {
public:
    virtual ~IProcess() = default;

    virtual void Process() = 0;
};

/// A set-up step that is applied to every cell of the level.
class IFieldDataProcess {
public:
    virtual ~IFieldDataProcess() = default;

    virtual void Process(const FieldData& data) = 0;
};

}  // namespace Jastrel::Gameplay
