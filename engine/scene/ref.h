#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace Engine {

class Component;

/// The untyped half of a Ref.
class ComponentHandle {
public:
    /// False when empty, and from the moment the component is destroyed.
    explicit operator bool() const;
    bool operator==(const ComponentHandle& other) const { return base_ == other.base_; }

protected:
    ComponentHandle() = default;
    explicit ComponentHandle(Component* component);
    void ThrowIfFreed(const std::type_info& pointerType) const;

private:
    Component* base_ = nullptr;
    std::weak_ptr<Component> owner_;
};

/// A weak handle to a component. `->` still works for the rest of the frame in which the component was destroyed, so
/// a callback that has just closed its own popup can finish; after that, and on an empty handle, it throws.
template <class T>
class Ref : public ComponentHandle {
public:
    Ref() = default;
    Ref(T* component) : ComponentHandle(component), component_(component) {}  // NOLINT: converts like a pointer
    template <class Derived>
        requires std::convertible_to<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return *this ? component_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        ThrowIfFreed(typeid(T*));
        return component_;
    }

private:
    T* component_ = nullptr;
};

}  // namespace Engine
