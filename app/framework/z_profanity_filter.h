#pragma once

#include <string>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"

namespace Vantor {

struct ProfanityResponse {
    bool isSafe = true;
    std::string trigger{};  ///< the listed word that was found

    static ProfanityResponse Positive() { return {}; }
};

/// Checks names against the lists of `ProfanityFilterConfig`.
class ZProfanityFilter {
public:
    explicit ZProfanityFilter(ZFramework& framework) : framework_(framework) {}

    void Init() { isInitialized_ = true; }
    /// Before the start it logs an error and passes the phrase.
    void IsSafe(LifetimeRef lifetime, const std::string& phrase,
                const ResultHandler<ProfanityResponse>& responseCallback) const;

private:
    ZFramework& framework_;
    bool isInitialized_ = false;
};

}  // namespace Vantor
