#pragma once

#include <string>

#include "app/common/contracts/primitives.h"

namespace Vantor {

/// The player's country, fixed at the first run that can tell it.
class ICountryDetectionService {
public:
    virtual ~ICountryDetectionService() = default;

    virtual void Init() = 0;
    /// "PL"; empty while it is unknown.
    virtual const std::string& CountryCode() const = 0;

    bool IsDetected() const { return !CountryCode().empty(); }
};

}  // namespace Vantor
