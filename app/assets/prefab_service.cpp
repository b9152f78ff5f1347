/*
 * Turns a template request into an instance: Resolve picks the template path, the pool is asked
 * for a waiting instance if the type is poolable, and failing that a new inactive one is built.
 * Return sends instances back to their pool or destroys them. Paths lose their ending first, since
 * they are also the pool keys.
 */
#include "app/assets/prefab_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/assets/default_graphics.h"
#include "app/common/model/prefab_utils.h"
#include "engine/runtime/runtime.h"

namespace Vantor {

namespace {

// Gives "Board/Tile.prefab" and "Board/Tile" the same pool.
std::string PathOf(std::string_view name) {
    constexpr std::string_view kEnding = PrefabUtils::kPrefabSuffix;
    if (name.ends_with(kEnding)) name.remove_suffix(kEnding.size());
    return std::string(name);
}

}  // namespace

PrefabService::PrefabService(Scene& scene, TemplateLibrary& templates, const IAddressableServiceCached& downloads,
                             Late<ISettingsService> settings)
    : scene_(scene),
      downloads_(downloads),
      settings_(settings),
      templates_(templates),
      pools_(scene),
      defaultParent_(scene.Create("GameObjectFactoryService")) {}

Node PrefabService::Get(const PrefabType& type, std::string_view name, Node parent, KeepWorld worldPositionStay) {
    const std::string path = Resolve(type, name.empty() ? GetPrefabName(type) : name);
    Node go = type.poolable ? pools_.Get(path) : Node();
    if (!go) {
        // Built in its place where possible, since components look at what is above them when they wake.
        go = templates_.InstantiateInactive(path,
                                            parent && worldPositionStay == KeepWorld::No ? parent : defaultParent_);
        // Done once for each new instance; one from the pool has its ticket already.
        if (type.poolable) pools_.SetToUsePool(path, go);
    }
    // Moves a node that waited under another parent or that was built under the default one to
    // keep its world position.
    if (parent && go.Parent() != parent) go.SetParent(parent, worldPositionStay);
    return go;
}

bool PrefabService::Has(std::string_view name) const {
    return downloads_.TryGetTemplateFromCache(name).has_value() || templates_.Has(name);
}

void PrefabService::Return(Node go) {
    // SetObject also answers true for an instance already waiting, so a double return doesn't
    // destroy it.
    if (go && !pools_.SetObject(go)) go.Destroy();
}

Node PrefabService::LoadFromResources(std::string_view path) {
    const std::string resource = fmt::format("Prefabs/{}", path);
    if (!templates_.Has(resource)) throw std::runtime_error(fmt::format("No such reference: {}", path));
    return templates_.Instantiate(resource);
}

// Counts under the given name, without Resolve: instances that fell back to the default graphic
// are in that graphic's pool.
int PrefabService::GetPoolCount(std::string_view name) {
    return pools_.PoolCount(PathOf(name));
}

std::string_view PrefabService::GetPrefabName(const PrefabType& type) const {
    if (!type.prefab.empty()) return type.prefab;
    if (!type.dynamic) throw std::logic_error("A template was asked for without a name");
    return DefaultGraphicOf(*settings_, *type.dynamic).prefab;
}

std::string PrefabService::Resolve(const PrefabType& type, std::string_view name) const {
    // Only dynamic types look at downloads and may fall back to their default; for the others a
    // missing name is an error.
    if (type.dynamic) {
        if (const auto downloaded = downloads_.TryGetTemplateFromCache(name)) return PathOf(*downloaded);
    }
    if (templates_.Has(name)) return PathOf(name);
    if (type.dynamic && templates_.Has(GetPrefabName(type))) return PathOf(GetPrefabName(type));
    throw std::runtime_error(fmt::format("Prefab not found: {}", name));
}

}  // namespace Vantor
