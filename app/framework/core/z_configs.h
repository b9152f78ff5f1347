#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/framework/core/configs.h"

namespace Engine {
class IFiles;
}

namespace Vantor {

/// One configuration of each type.
class ZConfigs final : public ServiceSlots {
public:
    /// Registers what ships with the game.
    explicit ZConfigs(const IFiles& resources);

    /// Throws for a type that is not registered.
    template <class Config>
    Config& GetConfig() const {
        return Get<Config>();
    }

    template <class Config>
    bool HasConfig() const {
        return Find<Config>() != nullptr;
    }
};

/// The registered configurations, such as `ComboTextsConfig` and `PlayerRequestTypesConfig`.
class ZConfigsService final {
public:
    explicit ZConfigsService(const ZConfigs& configs) : configs_(configs) {}

    /// Throws for a type that is not registered.
    template <class Config>
    Config& GetConfig() const {
        return configs_.GetConfig<Config>();
    }

private:
    const ZConfigs& configs_;
};

}  // namespace Vantor
