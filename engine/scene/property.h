#pragma once

#include <string_view>
#include <variant>

#include "engine/scene/component.h"

namespace Engine {

/// One named value of a component ("color", "alpha", "sprite", "fill"), looked up once and then driven every frame
/// by an animator or a tween.
class Property {
public:
    Property() = default;

    /// `name` is a member of any of the node's components, or "Image.color" to say which. Empty when there is none.
    static Property Find(Node node, std::string_view name);
    static Property Find(Component& component, std::string_view name);

    explicit operator bool() const { return static_cast<bool>(owner_); }

    template <class T>
    bool Is() const {
        return owner_ && std::holds_alternative<T*>(value_);
    }
    /// T must be the member's own type. Once the component is gone, Get gives T{} and Set does nothing.
    template <class T>
    T Get() const {
        return owner_ ? *std::get<T*>(value_) : T{};
    }
    template <class T>
    void Set(const T& value) const {
        Component* owner = owner_.Get();
        if (!owner || *std::get<T*>(value_) == value) return;
        *std::get<T*>(value_) = value;
        owner->OnMembersChanged();
    }

private:
    Ref<Component> owner_;
    ValuePointer value_;
};

}  // namespace Engine
