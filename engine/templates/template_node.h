#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/templates/component_registry.h"
#include "shared/storage/json_reader.h"

namespace Engine {

/// Values by key; a later layer of inheritance replaces single entries.
using TemplateValues = std::map<std::string, std::shared_ptr<const Json>, std::less<>>;

/// Its message names the file and the node: "templates/Quit.json: /MainWindow/Icon: there is no sprite 'ui/x'".
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A node of a template, with its inheritance, parameters and overrides worked out.
struct TemplateNode {
    struct ComponentValues {
        std::string name;
        ComponentRegistry::Entry type;
        TemplateValues values;
    };

    std::string name;
    std::string place;  // the file that was asked for, and the node's path in it
    TemplateValues properties;
    TemplateValues references;
    std::vector<ComponentValues> components;
    std::vector<TemplateNode> children;
};

/// Runs a step of reading a template; an error that does not yet say where it happened gets `place` in front.
template <class Step>
auto AtPlace(const std::string& place, Step step) {
    try {
        return step();
    } catch (const TemplateError&) {
        throw;
    } catch (const std::exception& error) {
        throw TemplateError(place + ": " + error.what());
    }
}

}  // namespace Engine
