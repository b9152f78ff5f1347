/*
 * Turns a template path into nodes in two stages: JSON is resolved into a constant tree, and that
 * tree is built into the scene as often as asked. Documents and resolved trees are kept by file
 * name, so a template is worked out once until a document is added or removed. While resolving,
 * Load is called back for the template and those it extends, and parses a built-in file on first
 * use.
 */
#include "engine/templates/template_library.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/templates/template_builder.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "templates/";
constexpr std::string_view kEnding = ".json";

std::string_view WithoutEnding(std::string_view path, std::string_view ending = ".prefab") {
    return path.ends_with(ending) ? path.substr(0, path.size() - ending.size()) : path;
}

// Gives every spelling of a path one key: "Board/Car" and "Board/Car.prefab" both become
// "templates/Board/Car.json".
std::string FileOf(std::string_view path) {
    return fmt::format("{}{}{}", kFolder, WithoutEnding(path), kEnding);
}

}  // namespace

bool TemplateLibrary::Has(std::string_view path) const {
    const std::string file = FileOf(path);
    // A path with ".." is never asked of the resources; Load depends on this check before it
    // reads.
    return documents_.contains(file) || (path.find("..") == path.npos && resources_.Exists(file));
}

std::vector<std::string> TemplateLibrary::BuiltInPaths() const {
    std::vector<std::string> paths;
    for (const std::string_view file : resources_.List(WithoutEnding(kFolder, "/"))) {
        if (file.ends_with(kEnding)) paths.emplace_back(WithoutEnding(file.substr(kFolder.size()), kEnding));
    }
    return paths;
}

void TemplateLibrary::Add(std::string_view path, std::string_view json) {
    // Parse runs before the map changes, so bad JSON throws and leaves the earlier document and
    // the resolved trees in place.
    documents_.insert_or_assign(FileOf(path), JsonDocument::Parse(json, FileOf(path)));
    ForgetResolved();
}

void TemplateLibrary::Remove(std::string_view path) {
    documents_.erase(FileOf(path));
    ForgetResolved();
}

// Any template may extend the one that changed.
void TemplateLibrary::ForgetResolved() {
    resolved_.clear();
}

Node TemplateLibrary::Instantiate(std::string_view path, Node parent) {
    return Build(path, parent, true);
}

Node TemplateLibrary::InstantiateInactive(std::string_view path, Node parent) {
    return Build(path, parent, false);
}

Node TemplateLibrary::Build(std::string_view path, Node parent, bool mayBeActive) {
    const std::string file = FileOf(path);
    if (!resolved_.contains(file)) {
        const auto load = [this](std::string_view wanted) { return Load(wanted); };
        TemplateNode root = AtPlace(file, [&] { return ResolveTemplate(path, load, components_); });
        resolved_.emplace(file, std::make_shared<const TemplateNode>(std::move(root)));
    }
    // Copying the pointer keeps the tree alive even if resolved_ is cleared during the build.
    const std::shared_ptr<const TemplateNode> root = resolved_.at(file);
    // Without a slash, rfind gives npos, and npos + 1 is 0, so the whole path is the name.
    const std::string_view name = WithoutEnding(path.substr(path.rfind('/') + 1));
    return BuildTemplate(scene_, root, fmt::format("{}(Clone)", name), parent, mayBeActive);
}

TemplateSource TemplateLibrary::Load(std::string_view path) {
    const std::string file = FileOf(path);
    if (!Has(path)) throw std::runtime_error(fmt::format("there is no template '{}'", path));
    if (!documents_.contains(file)) documents_.emplace(file, JsonDocument::Parse(resources_.Read(file), file));
    return {file, documents_.at(file)};
}

}  // namespace Engine
