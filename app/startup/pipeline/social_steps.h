#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

/// The client starts as soon as this step is made, and the step only waits for it.
class FacebookInitializerPromise final : public Step {
public:
    explicit FacebookInitializerPromise(ICarServices& services);

private:
    Task<> Run() override { return initialized_.GetTask(); }

    Completion<> initialized_{Life()};
};

/// Tells the game server the player's level, for their friends to see. It does not wait for the answer.
class UpdateLevelPromise final : public Step {
public:
    explicit UpdateLevelPromise(ICarServices& services);

private:
    Task<> Run() override;

    bool hasLevelChanged_ = true;
};

/// Refreshes the player and their friends.
class UpdateSocialPromise final : public FallibleStep {
public:
    explicit UpdateSocialPromise(ICarServices& services) : FallibleStep(services, "UpdateSocialPromise") {}

private:
    Task<bool> Attempt() override;
};

/// Refreshes the friends' life requests.
class UpdateSocialRequestPromise final : public FallibleStep {
public:
    explicit UpdateSocialRequestPromise(ICarServices& services)
        : FallibleStep(services, "UpdateSocialRequestPromise") {}

private:
    Task<bool> Attempt() override;
};

class GetStarRaceLeaderboardDataPromise final : public Step {
public:
    explicit GetStarRaceLeaderboardDataPromise(ICarServices& services)
        : Step(services, "GetStarRaceLeaderboardDataPromise") {}

private:
    Task<> Run() override;
};

/// The grand prix's league data, bucket and profile, one after the other. They are asked only while its configuration
/// is switched on and names a league, and the step is done whether the server answers or not.
class GetGrandPrixLeaderboardDataPromise final : public Step {
public:
    explicit GetGrandPrixLeaderboardDataPromise(ICarServices& services)
        : Step(services, "GetGrandPrixLeaderboardDataPromise") {}

private:
    Task<> Run() override;
};

}  // namespace Vantor
