#pragma once

#include "engine/templates/template_node.h"

namespace Engine {

/// Makes the nodes and components of a resolved template. On an error nothing is left behind.
Node BuildTemplate(Scene& scene, const std::shared_ptr<const TemplateNode>& root, std::string name, Node parent,
                   bool mayBeActive);

}  // namespace Engine
