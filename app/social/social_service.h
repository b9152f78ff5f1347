#pragma once

#include <vector>

#include "app/social/contracts/i_social_module.h"
#include "app/social/contracts/i_social_service.h"

namespace Vantor {

/// Sign-in over its providers: the first one signed in speaks for the player.
class SocialService final : public ISocialService {
public:
    explicit SocialService(std::vector<ISocialModule*> modules) : modules_(std::move(modules)) {}

    void Init() override {}
    bool IsAvailable() const override { return true; }
    bool IsInitialized() const override { return isInitialized_; }
    Event<>& OnInitialized() override { return onInitialized_; }

    bool IsLoggedIn() const override { return Current() != nullptr; }
    std::string PlayerId() const override;
    bool CanLogout() const override;
    void Logout() override;

    void AddModule(ISocialModule& module) { modules_.push_back(&module); }
    /// A provider's start begins and ends; the last to end makes the service initialised.
    void ModuleInitStarted() { ++initializingModules_; }
    void ModuleInitFinished();

private:
    ISocialModule* Current() const;

    std::vector<ISocialModule*> modules_;
    int initializingModules_ = 0;
    bool isInitialized_ = false;
    Event<> onInitialized_;
};

}  // namespace Vantor
