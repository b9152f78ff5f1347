/*
 * Looks a member up by name by sending a visitor through Component::Members, and keeps a weak
 * handle to the component with a typed pointer to the member. A miss leaves the Property empty, so
 * callers test it as a bool.
 */
#include "engine/scene/property.h"

#include <optional>

namespace Engine {
namespace {

class ValueFinder final : public MemberVisitor {
public:
    explicit ValueFinder(std::string_view name) : name_(name) {}

    std::optional<ValuePointer> found;

private:
    void VisitValue(std::string_view name, ValuePointer value) override {
        if (name == name_) found = value;
    }

    std::string_view name_;
};

}  // namespace

Property Property::Find(Component& component, std::string_view name) {
    ValueFinder finder(name);
    component.Members(finder);
    Property property;
    if (finder.found) {
        property.owner_ = &component;
        property.value_ = *finder.found;
    }
    return property;
}

Property Property::Find(Node node, std::string_view name) {
    const size_t dot = name.find('.');
    for (Component* component : node.Components()) {
        if (dot != name.npos && TypeName(typeid(*component)) != name.substr(0, dot)) continue;
        // Without a dot, npos + 1 wraps to 0 and the whole name is passed on; "Image.color" passes
        // on "color".
        if (Property property = Find(*component, name.substr(dot + 1))) return property;
    }
    return {};
}

}  // namespace Engine
