#pragma once

#include "app/framework/contracts/i_z_configs_service.h"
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

class ZConfigsService final : public IZConfigsService {
public:
    explicit ZConfigsService(const ZConfigs& configs) : configs_(configs) {}

private:
    const ServiceSlots& Registry() const override { return configs_; }

    const ZConfigs& configs_;
};

}  // namespace Vantor
