#pragma once

#include <functional>

#include "engine/templates/template_node.h"

namespace Engine {

struct TemplateSource {
    std::string file;
    JsonDocument document;
};

using TemplateLoader = std::function<TemplateSource(std::string_view path)>;

/// Works out "extends", "with", "repeat" and overrides by path. Throws TemplateError.
TemplateNode ResolveTemplate(std::string_view path, const TemplateLoader& load, const ComponentRegistry& registry);

}  // namespace Engine
