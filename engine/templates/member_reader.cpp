/*
 * Fills a component's members from template JSON by acting as the visitor that Component::Members
 * calls for each member. A scope holds the node where paths begin and the values not yet read;
 * each visit takes its value out of the scope, so what is left at the end are unknown keys. Lists
 * and records open an inner scope, visit their parts in it and return to the outer one. Links
 * without a written path fall back to the member's default path and then to its name.
 */
#include "engine/templates/member_reader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// "Row" is the children of Row; "Row/Slot*" is every node below Row whose name begins with Slot.
std::optional<std::vector<Node>> NodesAt(Node base, std::string_view path) {
    // A plain path to a node without children gives an empty list, which counts as found; nullopt
    // means that nothing matched.
    if (!path.ends_with('*')) {
        const Node parent = base.Search(path);
        return parent ? std::optional(parent.Children()) : std::nullopt;
    }
    // For "Row/Slot*" prefixAt is 4, which leaves "Row/" as the path and "Slot" as the prefix.
    // Without a slash npos + 1 is 0, and the search begins at base.
    const size_t prefixAt = path.rfind('/') + 1;
    const Node top = base.Search(path.substr(0, prefixAt));
    const std::string_view prefix = path.substr(prefixAt, path.size() - prefixAt - 1);
    std::vector<Node> nodes = top.Subtree();
    std::erase_if(nodes, [&](Node node) { return node == top || !node.Name().starts_with(prefix); });
    return nodes.empty() ? std::nullopt : std::optional(nodes);
}

class MemberReader final : public MemberVisitor {
public:
    MemberReader(Node node, const TemplateValues& values) {
        scope_.base = node;
        // The keys and values are borrowed, so the template values must outlive the reader.
        for (const auto& [key, value] : values) scope_.unread.emplace(key, value.get());
    }

    void RefuseUnread() const {
        if (scope_.unread.empty()) return;
        throw std::runtime_error(fmt::format("there is no member '{}'", scope_.unread.begin()->first));
    }

private:
    // A component, a record or one element of a list.
    struct Scope {
        Node base;                                       // where paths begin
        std::map<std::string_view, const Json*> unread;  // an element has its value under the empty name
        Node element;                                    // or else the node that it stands for
    };

    template <class Read>
    void With(std::string_view name, Read read) {
        // Taking the entry out marks the key as known. A null pointer means that the key is
        // absent, which differs from a written JSON null.
        const auto taken = scope_.unread.extract(name);
        try {
            read(taken ? taken.mapped() : nullptr);
        } catch (const TemplateError&) {
            throw;
        } catch (const std::exception& error) {
            // An element of a list has no name to add; the list's own With adds one further out.
            // Nested names build up, so a bad "color" in a record "style" reads "style: color:
            // ...".
            if (name.empty()) throw;
            throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
        }
    }

    template <class Read>
    void Within(Scope inner, Read read) {
        Scope outer = std::exchange(scope_, std::move(inner));
        read();
        // Unknown keys in a record or an element are refused even when ReadMembers was told to
        // ignore them, which covers the component's own keys alone.
        RefuseUnread();
        scope_ = std::move(outer);
    }

    Node At(const Json& path) const {
        const Node node = scope_.base.Search(path.get<std::string>());
        if (!node) throw std::runtime_error(fmt::format("there is no node {}", path.dump()));
        return node;
    }

    Node DefaultNode(std::string_view name, Binding binding) const {
        if (name.empty()) return scope_.element;
        const Node node = binding.path.empty() ? Node() : scope_.base.Search(binding.path);
        return node ? node : scope_.base.Search(name);
    }

    [[noreturn]] static void FailUnbound(std::string_view name, Binding binding) {
        throw std::runtime_error(
            fmt::format("not bound: there is no node '{}'", binding.path.empty() ? name : binding.path));
    }

    void VisitValue(std::string_view name, ValuePointer member) override {
        With(name, [&](const Json* json) {
            // An absent key leaves the member at the value it already has.
            if (json) ReadValue(*json, member, scope_.base.GetScene());
        });
    }

    void VisitChoice(std::string_view name, int& index, std::span<const std::string_view> names) override {
        With(name, [&](const Json* json) {
            if (!json) return;
            const auto found = std::find(names.begin(), names.end(), json->is_string() ? json->get<std::string>() : "");
            if (found == names.end()) {
                throw std::runtime_error(fmt::format("{} is not one of {}", json->dump(), fmt::join(names, ", ")));
            }
            // The member stores the position in names: with the choices Left, Center and Right,
            // "Center" sets 1.
            index = static_cast<int>(found - names.begin());
        });
    }

    void VisitLink(std::string_view name, const LinkMember& link, Binding binding) override {
        With(name, [&](const Json* json) {
            // A written null leaves the link as it is, even one that is not optional.
            if (json && json->is_null()) return;
            const Node node = json ? At(*json) : DefaultNode(name, binding);
            // Being optional excuses an absent key, not a written path: that one must lead to a
            // node which the link accepts.
            if ((node && link.assign(node)) || (binding.optional && !json)) return;
            if (!node) FailUnbound(name, binding);
            throw std::runtime_error(fmt::format("not bound: '{}' has no {}", node.Name(), TypeName(*link.type)));
        });
    }

    void VisitList(std::string_view name, const ListMember& list, Binding binding) override {
        With(name, [&](const Json* json) {
            std::vector<Scope> elements;
            if (json && json->is_array()) {
                // An element keeps the list's base, so paths inside it begin where those of the
                // list do.
                for (const Json& item : *json) elements.push_back({scope_.base, {{"", &item}}, {}});
            } else if (list.elements == ListMember::Of::Values) {
                // Plain values cannot be bound from nodes, so an array is the one form accepted
                // here.
                if (json) throw std::runtime_error("expected a list, found " + json->dump());
                return;
            } else if (const auto nodes = ListedNodes(name, json, binding)) {
                for (const Node node : *nodes) elements.push_back({scope_.base, {}, node});
            } else if (json || (list.elements == ListMember::Of::Links && !binding.optional)) {
                // A written path must match something. With no key, a list of links fails unless
                // it is optional, and other lists keep what they have.
                FailUnbound(json ? json->get<std::string>() : std::string(name), json ? Binding{} : binding);
            } else {
                return;
            }
            list.resize(elements.size());
            // visit(i) comes back to this reader with an empty name, under which the element's
            // value or node is found.
            for (size_t i = 0; i < elements.size(); ++i) Within(std::move(elements[i]), [&] { list.visit(i); });
        });
    }

    std::optional<std::vector<Node>> ListedNodes(std::string_view name, const Json* json, Binding binding) const {
        // Null stands for no nodes, so the list is resized to zero, whereas an absent key searches
        // the default places.
        if (json) return json->is_null() ? std::vector<Node>() : NodesAt(scope_.base, json->get<std::string>());
        if (name.empty()) return scope_.element.Children();
        const auto nodes = binding.path.empty() ? std::nullopt : NodesAt(scope_.base, binding.path);
        return nodes ? nodes : NodesAt(scope_.base, name);
    }

    // An object holds the record's values; a path, or else the record's name, is the node below which it binds.
    void VisitRecord(std::string_view name, const std::function<void()>& visitMembers, Binding binding) override {
        With(name, [&](const Json* json) {
            Scope inner;
            inner.base = json && !json->is_object() ? At(*json) : DefaultNode(name, binding);
            // A record for which no node is found binds its members from the surrounding base.
            if (!inner.base) inner.base = scope_.base;
            if (json && json->is_object()) {
                for (const auto& [key, value] : json->get_ref<const Json::object_t&>())
                    inner.unread.emplace(key, &value);
            }
            Within(std::move(inner), visitMembers);
        });
    }

    Scope scope_;
};

}  // namespace

void ReadMembers(Component& component, const TemplateValues& values, UnknownKeys unknownKeys) {
    MemberReader reader(component.GetNode(), values);
    bool enabled = component.Enabled();
    // Read through the reader so that "enabled" does not remain as an unknown key. The variable
    // starts from the current state, which an absent key keeps.
    reader("enabled", enabled);
    component.SetEnabled(enabled);
    component.Members(reader);
    if (unknownKeys == UnknownKeys::Refuse) reader.RefuseUnread();
}

}  // namespace Engine
