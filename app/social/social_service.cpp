/*
 * Answers sign-in questions through the first provider in list order that is signed in, and
 * announces initialisation when the last started provider ends.
 */
#include "app/social/social_service.h"

namespace Vantor {

ISocialModule* SocialService::Current() const {
    for (ISocialModule* module : modules_) {
        if (module->IsLoggedIn()) return module;
    }
    return nullptr;
}

std::string SocialService::PlayerId() const {
    const ISocialModule* current = Current();
    return current != nullptr ? current->PlayerId() : "";
}

bool SocialService::CanLogout() const {
    const ISocialModule* current = Current();
    return current != nullptr && current->CanLogOut();
}

void SocialService::Logout() {
    if (ISocialModule* current = Current()) current->LogOut();
}

void SocialService::ModuleInitFinished() {
    // The old count is compared: after two starts, the first finish sees 2 and returns, the second
    // sees 1.
    if (initializingModules_-- != 1) return;
    isInitialized_ = true;
    onInitialized_.Invoke();
}

}  // namespace Vantor
