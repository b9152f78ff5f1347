#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Engine {

/// The components that a template may name. It begins with those of the scene and the UI; the game adds its own.
class ComponentRegistry {
public:
    /// A UI component makes its node a rect node.
    enum class Kind { Plain, Ui };

    struct Entry {
        ComponentMaker make;
        Kind kind;
        std::string firstMember;  // what the short form sets
    };

    ComponentRegistry();

    /// By default under the name of its class. Adding a name again replaces the entry.
    template <class T>
    void Add(std::string name = TypeName(typeid(T)), Kind kind = Kind::Plain) {
        Add(std::move(name), &MakeComponent<T>, kind);
    }
    const Entry* Find(std::string_view name) const;

private:
    void Add(std::string name, ComponentMaker make, Kind kind);
    template <class... T>
    void AddAll(Kind kind);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Engine
