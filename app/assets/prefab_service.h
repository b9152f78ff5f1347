#pragma once

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/contracts/i_prefab_service.h"
#include "app/assets/pool_service.h"
#include "app/common/contracts/service_slots.h"

namespace Engine {
class TemplateLibrary;
}

namespace Vantor {

class ISettingsService;

class PrefabService final : public IPrefabService {
public:
    /// The settings name the default template of each kind.
    PrefabService(Scene& scene, TemplateLibrary& templates, const IAddressableServiceCached& downloads,
                  Late<ISettingsService> settings);
    ~PrefabService() override { defaultParent_.Destroy(); }

    using IPrefabService::Get;
    Node Get(const PrefabType& type, std::string_view name, Node parent, KeepWorld worldPositionStay) override;
    bool Has(std::string_view name) const override;
    void Return(Node go) override;
    Node LoadFromResources(std::string_view path) override;
    Node New(std::string name) override { return scene_.Create(std::move(name)); }
    int GetPoolCount(std::string_view name) override;
    std::string GetPrefabPoolString() override { return pools_.GetPrefabPoolString(); }

private:
    std::string_view GetPrefabName(const PrefabType& type) const;
    /// The template that answers a request: a downloaded one, a built-in one, or the type's default.
    std::string Resolve(const PrefabType& type, std::string_view name) const;

    Scene& scene_;
    const IAddressableServiceCached& downloads_;
    Late<ISettingsService> settings_;
    TemplateLibrary& templates_;
    PoolService pools_;
    Node defaultParent_;
};

}  // namespace Vantor
