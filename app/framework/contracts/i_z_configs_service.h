#pragma once

#include "app/common/contracts/service_slots.h"

namespace Vantor {

/// The registered configurations, such as `ComboTextsConfig` and `PlayerRequestTypesConfig`.
class IZConfigsService {
public:
    virtual ~IZConfigsService() = default;

    /// Throws for a type that is not registered.
    template <class Config>
    Config& GetConfig() const {
        return Registry().Get<Config>();
    }

private:
    virtual const ServiceSlots& Registry() const = 0;
};

}  // namespace Vantor
