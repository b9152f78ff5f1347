#pragma once

#include "app/assets/contracts/i_resources_service.h"
#include "engine/platform/storage.h"

namespace Vantor {

class ResourcesService final : public IResourcesService {
public:
    explicit ResourcesService(const IFiles& resources) : resources_(resources) {}

    std::optional<std::string> Load(std::string_view path) const override;
    std::string LoadBytes(std::string_view path) const override;
    std::string LoadCompressedString(std::string_view path) const override;

private:
    const IFiles& resources_;
};

}  // namespace Vantor
