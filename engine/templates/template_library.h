#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"
#include "engine/templates/template_resolver.h"

namespace Engine {

/// Makes node trees from the files in templates/; docs/engine.md has the format. A path is the file's without folder
/// and ending ("Board/Car"), and may end in ".prefab". Bad content throws TemplateError.
class TemplateLibrary {
public:
    TemplateLibrary(Scene& scene, const IFiles& resources) : scene_(scene), resources_(resources) {}

    ComponentRegistry& Components() { return components_; }

    bool Has(std::string_view path) const;
    std::vector<std::string> BuiltInPaths() const;
    /// A template that is not built in, such as a downloaded one. It hides a built-in one of the same path.
    void Add(std::string_view path, std::string_view json);
    void Remove(std::string_view path);

    /// The root is named after the file: "Car(Clone)".
    Node Instantiate(std::string_view path, Node parent = {});
    /// Its components are awake, but none has been enabled.
    Node InstantiateInactive(std::string_view path, Node parent = {});

private:
    Node Build(std::string_view path, Node parent, bool mayBeActive);
    TemplateSource Load(std::string_view path);
    void ForgetResolved();

    Scene& scene_;
    const IFiles& resources_;
    ComponentRegistry components_;
    std::map<std::string, JsonDocument> documents_;  // all three by file
    std::map<std::string, std::shared_ptr<const TemplateNode>> resolved_;
};

}  // namespace Engine
