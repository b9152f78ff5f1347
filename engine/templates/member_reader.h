#pragma once

#include "engine/templates/template_node.h"

namespace Engine {

/// Sets a member from JSON. A number stands for a vector or insets with all parts alike.
void ReadValue(const Json& json, ValuePointer member, Scene& scene);

enum class UnknownKeys { Refuse, Ignore };

/// Sets a component's members from a template's values, and binds its nodes and handles: by the path given, or else
/// by the member's default path or name.
void ReadMembers(Component& component, const TemplateValues& values, UnknownKeys unknownKeys);

}  // namespace Engine
