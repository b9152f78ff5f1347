#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "app/common/model/content/default_graphic.h"
#include "engine/scene/node.h"

namespace Vantor {

/// What a class says about its template:
///
///     static constexpr PrefabType kPrefab{.prefab = "QuitPopup", .poolable = true};
struct PrefabType {
    /// Empty when the name comes with each request, or from the default graphic.
    std::string_view prefab{};
    /// Returned instances are kept and handed out again.
    bool poolable = false;
    /// The template may be a downloaded one; while it is not at hand, this default graphic stands in.
    std::optional<DefaultGraphicType> dynamic{};
};

/// For templates that are asked for by name.
inline constexpr PrefabType kPlainPrefab{};
inline constexpr PrefabType kPooledPrefab{.poolable = true};

/// Hands out instances of templates and takes them back. A name may end in ".prefab" or not.
class IPrefabService {
public:
    virtual ~IPrefabService() = default;

    /// An inactive instance; an empty `name` means the type's own template. Throws when there is no such template.
    /// One from a pool has the position and scale of its last use.
    virtual Node Get(const PrefabType& type, std::string_view name, Node parent = {},
                     KeepWorld worldPositionStay = KeepWorld::No) = 0;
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
    virtual bool Has(std::string_view name) const = 0;

    /// Pools the instance if it was got for a poolable type, and destroys it otherwise. A pooled UI instance stays
    /// under its parent. Returning one that is gone or already waiting does nothing.
    virtual void Return(Node go) = 0;

    /// An instance of the template "Prefabs/" + `path`, never pooled.
    virtual Node LoadFromResources(std::string_view path) = 0;
    /// An empty root node.
    virtual Node New(std::string name) = 0;

    /// Leaves an instance waiting in the type's pool.
    void PreCache(const PrefabType& type) { Return(Get(type)); }
    virtual int GetPoolCount(std::string_view name) = 0;
    /// A line for each pool: "[Board/BackgroundTile] 12".
    virtual std::string GetPrefabPoolString() = 0;
};

}  // namespace Vantor
