#pragma once

namespace Jastrel::Gameplay {

class Destroyable {
public:
    virtual ~Destroyable() = default;

    /// Lets go of subscriptions and of whatever else is held. May be called more than once.
    virtual void Destroy() = 0;
};

class Initializable {
public:
    virtual ~Initializable() = default;

    /// Called once, after every collaborator is in place.
    virtual void Init() = 0;
};

class Updatable {
public:
    virtual ~Updatable() = default;

    virtual void Update(float deltaTime) = 0;
};

/// A rule that works over several frames.
class IGameplayUpdatable {
public:
    virtual ~IGameplayUpdatable() = default;

    /// True while it is still busy.
    virtual bool Update(float deltaTime) = 0;
};

}  // namespace Jastrel::Gameplay
