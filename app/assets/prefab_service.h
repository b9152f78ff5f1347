#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/assets/contracts/i_addressable_service_cached.h"
#include "app/assets/contracts/prefab_type.h"
#include "app/assets/pool_service.h"
#include "app/common/contracts/primitives.h"
#include "app/common/contracts/service_slots.h"
#include "engine/scene/node.h"

namespace Engine {
class TemplateLibrary;
}

namespace Vantor {

class ISettingsService;

/// Hands out instances of templates and takes them back. A name may end in ".prefab" or not.
class PrefabService final {
public:
    /// The settings name the default template of each kind.
    PrefabService(Scene& scene, TemplateLibrary& templates, const IAddressableServiceCached& downloads,
                  Late<ISettingsService> settings);
    ~PrefabService() { defaultParent_.Destroy(); }

    /// An inactive instance; an empty `name` means the type's own template. Throws when there is no such template.
    /// One from a pool has the position and scale of its last use.
    Node Get(const PrefabType& type, std::string_view name, Node parent = {},
             KeepWorld worldPositionStay = KeepWorld::No);
    Node Get(const PrefabType& type, Node parent = {}, KeepWorld worldPositionStay = KeepWorld::No) {
        return Get(type, std::string_view(), parent, worldPositionStay);
    }

    Node GetActive(const PrefabType& type, std::string_view name, Node parent = {},
                   KeepWorld worldPositionStay = KeepWorld::No) {
        const Node instance = Get(type, name, parent, worldPositionStay);
        instance.SetActive(true);
        return instance;
    }
    Node GetActive(const PrefabType& type, Node parent = {}, KeepWorld worldPositionStay = KeepWorld::No) {
        return GetActive(type, std::string_view(), parent, worldPositionStay);
    }

    /// A downloaded or a built-in template of that name is at hand, so no default graphic would stand in for it.
    bool Has(std::string_view name) const;

    /// Pools the instance if it was got for a poolable type, and destroys it otherwise. A pooled UI instance stays
    /// under its parent. Returning one that is gone or already waiting does nothing.
    void Return(Node go);

    /// An instance of the template "Prefabs/" + `path`, never pooled.
    Node LoadFromResources(std::string_view path);
    /// An empty root node.
    Node New(std::string name) { return scene_.Create(std::move(name)); }

    /// Leaves an instance waiting in the type's pool.
    void PreCache(const PrefabType& type) { Return(Get(type)); }
    int GetPoolCount(std::string_view name);
    /// A line for each pool: "[Board/BackgroundTile] 12".
    std::string GetPrefabPoolString() { return pools_.GetPrefabPoolString(); }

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
