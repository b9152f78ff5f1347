#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/scene/bounds.h"
#include "engine/scene/material.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"

namespace Engine {

class MemberVisitor;

using ValuePointer =
    std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Color*, Insets*, Sprite*, MaterialPtr*>;

/// How a member that points at a node finds it when the template gives no path.
struct Binding {
    std::string_view path;  // tried before the member's own name; "." is the component's node
    bool optional = false;
};

/// A Node or Ref<T> member, with its type erased.
struct LinkMember {
    Node target;
    const std::type_info* type;
    std::function<bool(Node)> assign;  // false when the node has no component of that type
};

/// A std::vector member, with its type erased.
struct ListMember {
    enum class Of { Values, Links, Records };

    size_t size;
    Of elements;
    std::function<void(size_t)> resize;
    std::function<void(size_t)> visit;  // lists the element to the same visitor, under the empty name
};

/// What `Component::Members` lists its members to:
///
///     void Members(MemberVisitor& member) override {
///         member("speed", speed_);
///         member("direction", direction_, {"left", "right"});  // an enumeration, its values numbered from 0
///         member("Title", title);                              // a Node or Ref<T>: the descendant of that name
///         member.Optional("Badge", badge);
///     }
///
/// A member is one of the ValuePointer types, an enumeration, a Node, a Ref<T>, a struct with a
/// `void Members(MemberVisitor&)` of its own, or a std::vector of these.
class MemberVisitor {
public:
    virtual ~MemberVisitor() = default;

    template <class T>
    void operator()(std::string_view name, T& member, const char* defaultPath = "") {
        Visit(name, member, {defaultPath, false});
    }
    template <class T>
    void Optional(std::string_view name, T& member, const char* defaultPath = "") {
        Visit(name, member, {defaultPath, true});
    }
    template <class E>
        requires std::is_enum_v<E>
    void operator()(std::string_view name, E& member, std::initializer_list<std::string_view> names) {
        int index = static_cast<int>(member);
        VisitChoice(name, index, {names.begin(), names.size()});
        member = static_cast<E>(index);
    }

protected:
    virtual void VisitValue(std::string_view name, ValuePointer value) = 0;
    virtual void VisitChoice(std::string_view, int& /*index*/, std::span<const std::string_view> /*names*/) {}
    virtual void VisitLink(std::string_view, const LinkMember&, Binding) {}
    virtual void VisitList(std::string_view, const ListMember&, Binding) {}
    virtual void VisitRecord(std::string_view, const std::function<void()>& /*visitMembers*/, Binding) {}

private:
    template <class T>
    static constexpr ListMember::Of KindOf() {
        if constexpr (std::is_same_v<T, Node> || std::is_base_of_v<ComponentHandle, T>) {
            return ListMember::Of::Links;
        } else if constexpr (requires(T record, MemberVisitor& member) { record.Members(member); }) {
            return ListMember::Of::Records;
        } else if constexpr (requires { requires std::is_same_v<T, std::vector<typename T::value_type>>; }) {
            return KindOf<typename T::value_type>();
        } else {
            return ListMember::Of::Values;
        }
    }

    template <class T>
    void Visit(std::string_view name, T& member, Binding binding) {
        if constexpr (requires { member.Members(*this); }) {
            VisitRecord(name, [&] { member.Members(*this); }, binding);
        } else {
            VisitValue(name, &member);
        }
    }
    void Visit(std::string_view name, Node& member, Binding binding) {
        const auto assign = [&](Node node) {
            member = node;
            return true;
        };
        VisitLink(name, {member, &typeid(Node), assign}, binding);
    }
    template <class T>
    void Visit(std::string_view name, Ref<T>& member, Binding binding) {
        const auto assign = [&](Node node) {
            if constexpr (requires { T::kAddedOnDemand; }) {
                member = node ? node.GetOrAdd<T>() : Ref<T>();
            } else {
                member = node.Get<T>();
            }
            return static_cast<bool>(member);
        };
        VisitLink(name, {member ? member->GetNode() : Node(), &typeid(T), assign}, binding);
    }
    template <class T>
    void Visit(std::string_view name, std::vector<T>& member, Binding binding) {
        const auto resize = [&](size_t size) { member.resize(size); };
        const auto visit = [&](size_t index) { Visit({}, member[index], {}); };
        VisitList(name, {member.size(), KindOf<T>(), resize, visit}, binding);
    }
};

}  // namespace Engine
