/*
 * Flattens a template and the ones it extends into a single tree of TemplateNode. Resolve loads a
 * file, fills in its parameters and applies the JSON to an empty root; a node with "extends" first
 * becomes the resolved base, and its own keys are then laid over that. Apply and Resolve call each
 * other, sharing the list of open files, which finds loops, and a count of applied nodes, which
 * bounds the work. Values are only stored here as JSON, not converted to the types of the members.
 */
#include "engine/templates/template_resolver.h"

#include <cctype>
#include <deque>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::string_view kProperties[] = {"active", "tag",    "pos",    "scale", "rotation", "size",
                                            "width",  "height", "anchor", "pivot", "margin"};
// ApplyKey passes over these keys, as those with an effect are handled where their node or its
// children are applied.
constexpr std::string_view kDirectives[] = {"extends", "with", "params", "repeat", "index", "note"};
// Repeats nest and parameters may name each other, so a few downloaded lines could grow without bound.
constexpr int kMostRepeats = 1000;
// Counts each child applied during one ResolveTemplate call, including those in bases and later
// overrides of the same child.
constexpr int kMostNodes = 5000;
constexpr size_t kLongestText = 1 << 16;

template <size_t N>
bool IsOneOf(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Marks with no matching parameter stay in the text. That lets "${i}" survive the template's own
// parameters until ApplyChildren fills it in. The search goes on behind the inserted text, so a
// value that contains its own mark does not loop.
std::string Substituted(std::string text, const Json& parameters) {
    for (const auto& [name, value] : parameters.items()) {
        const std::string mark = "${" + name + "}";
        const std::string replacement = value.is_string() ? value.get<std::string>() : value.dump();
        for (size_t at = 0; (at = text.find(mark, at)) != text.npos; at += replacement.size()) {
            text.replace(at, mark.size(), replacement);
            if (text.size() > kLongestText) throw std::runtime_error(fmt::format("'{}' makes a text too long", name));
        }
    }
    return text;
}

// A text that is nothing but "${name}" becomes the parameter itself, whatever its type.
Json Substitute(const Json& json, const Json& parameters) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text.find("${") == text.npos) return json;
        // With n = 3, "${n}" becomes the number 3, but "Row ${n}" becomes the text "Row 3". For
        // "${a}${b}" the name looked up is "a}${b", which is not found, so both marks are replaced
        // as text.
        const auto whole = text.starts_with("${") ? parameters.find(text.substr(2, text.size() - 3)) : parameters.end();
        return whole != parameters.end() ? *whole : Json(Substituted(text, parameters));
    }
    if (!json.is_structured()) return json;
    Json result = json.is_array() ? Json::array() : Json::object();
    for (const auto& [key, value] : json.items()) {
        // Keys of objects are substituted as well, so parameters can name nodes; the keys that
        // items() gives for an array are just positions.
        Json& slot = json.is_array() ? result.emplace_back() : result[Substituted(key, parameters)];
        slot = Substitute(value, parameters);
    }
    return result;
}

// The last check for marks that nothing replaced. It searches the dumped JSON, so it also finds
// them deep inside arrays and objects.
void Set(TemplateValues& values, const std::string& key, const Json& value) {
    if (value.dump().find("${") != std::string::npos) {
        throw std::runtime_error(fmt::format("'{}' uses a parameter that is not declared: {}", key, value.dump()));
    }
    values.insert_or_assign(key, std::make_shared<const Json>(value));
}

// The result refers into spec or to the shared empty object, so it must not outlive spec. A key
// that is present but null is an error, not an empty object.
const Json& ObjectAt(const Json& spec, const char* key) {
    static const Json kEmpty = Json::object();
    const auto found = spec.find(key);
    if (found == spec.end()) return kEmpty;
    if (!found->is_object()) throw std::runtime_error(fmt::format("'{}' must be an object", key));
    return *found;
}

// The key must exist, since operator[] on a constant Json does not add it; callers test with
// contains first.
int IntegerAt(const Json& spec, const char* key) {
    const Json& value = spec[key];
    if (!value.is_number_integer()) throw std::runtime_error(fmt::format("'{}' must be an integer", key));
    return value.get<int>();
}

auto Named(std::string_view name) {
    return [name](const auto& item) { return item.name == name; };
}

TemplateNode& ChildOf(TemplateNode& node, std::string_view name) {
    const auto found = std::find_if(node.children.begin(), node.children.end(), Named(name));
    if (found == node.children.end()) throw std::runtime_error(fmt::format("there is no node '{}'", name));
    return *found;
}

// Searches breadth first, so the match nearest the root wins. It returns the parent because
// ApplyChild needs the list of siblings to remove or move the node.
TemplateNode& ParentOfDescendant(TemplateNode& root, std::string_view name) {
    for (std::deque<TemplateNode*> queue{&root}; !queue.empty(); queue.pop_front()) {
        auto& children = queue.front()->children;
        if (std::any_of(children.begin(), children.end(), Named(name))) return *queue.front();
        for (TemplateNode& child : children) queue.push_back(&child);
    }
    throw std::runtime_error(fmt::format("there is no node '{}' at any depth", name));
}

// Runs after the whole tree is resolved. Nodes that came from a base are thereby renamed to the
// file that extends it, ending with the one first asked for.
void NotePlaces(TemplateNode& node, const std::string& file, const std::string& path) {
    node.place = file + ": " + (path.empty() ? "/" : path);
    for (TemplateNode& child : node.children) NotePlaces(child, file, path + "/" + child.name);
}

class Resolver {
public:
    Resolver(const TemplateLoader& load, const ComponentRegistry& registry) : load_(load), registry_(registry) {}

    TemplateNode Resolve(std::string_view path, const Json& arguments) {
        const TemplateSource source = load_(path);
        // Only files still being read count, so two children may extend the same template one
        // after the other.
        if (std::find(open_.begin(), open_.end(), source.file) != open_.end()) {
            throw std::runtime_error(fmt::format("inheritance loops: {} > {}", fmt::join(open_, " > "), source.file));
        }
        // Must come before Apply, which takes the file for its error messages from open_.back().
        open_.push_back(source.file);
        TemplateNode root;
        Apply(WithArguments(source, arguments), root, "");
        open_.pop_back();
        NotePlaces(root, source.file, "");
        return root;
    }

private:
    // An argument that the template does not declare goes on to the one that it extends.
    static Json WithArguments(const TemplateSource& source, const Json& arguments) {
        const Json& written = source.document.Root().Tree();
        // A copy, because arguments overwrite the defaults in it. AtPlace makes an error name this
        // file rather than the one that extends it.
        Json parameters = AtPlace(source.file, [&] { return ObjectAt(written, "params"); });
        Json passedOn = Json::object();
        for (const auto& [name, value] : arguments.items()) {
            // If Car declares n and extends a template that declares w, the arguments n = 2 and w
            // = 3 set n here and pass w on in "with".
            if (!parameters.contains(name) && !written.contains("extends")) {
                throw std::runtime_error(fmt::format("{} has no parameter '{}'", source.file, name));
            }
            (parameters.contains(name) ? parameters : passedOn)[name] = value;
        }
        Json spec = Substitute(written, parameters);
        // Merged after the substitution, so values passed on are not searched for this template's
        // marks, and they win over those written in "with".
        if (!passedOn.empty()) spec["with"].merge_patch(passedOn);
        return spec;
    }

    void Apply(const Json& spec, TemplateNode& node, const std::string& path) {
        AtPlace(open_.back() + ": " + (path.empty() ? "/" : path), [&] {
            if (!spec.is_object()) throw std::runtime_error("a node must be an object");
            if (const auto base = spec.find("extends"); base != spec.end()) {
                // The assignment below replaces the whole node, including what an earlier layer
                // put there. The resolved root has no name, so the node's own is kept aside;
                // siblings are found by it.
                std::string name = std::move(node.name);
                node = Resolve(base->get<std::string>(), ObjectAt(spec, "with"));
                node.name = std::move(name);
            } else if (spec.contains("with")) {
                throw std::runtime_error("'with' needs 'extends'");
            }
            for (const auto& [key, value] : spec.items()) ApplyKey(key, value, node, path);
            for (const auto& [key, value] : ObjectAt(spec, "refs").items()) Set(node.references, key, value);
        });
    }

    void ApplyKey(const std::string& key, const Json& value, TemplateNode& node, const std::string& path) {
        // The first character decides the kind of key: a slash for a child, a capital for a
        // component, and otherwise a property or directive.
        if (key.starts_with('/')) {
            ApplyChildren(key, value, node, path);
        } else if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ApplyComponent(key, value, node);
        } else if (IsOneOf(kProperties, key)) {
            // Drops an inherited width or height, which would otherwise remain beside the new
            // size.
            if (key == "size")
                std::erase_if(node.properties, [](auto& p) { return p.first == "width" || p.first == "height"; });
            // Null takes away a property that an earlier layer set.
            value.is_null() ? void(node.properties.erase(key)) : Set(node.properties, key, value);
        } else if (key != "refs" && !IsOneOf(kDirectives, key)) {
            throw std::runtime_error(fmt::format("unknown key '{}'", key));
        }
    }

    void ApplyChildren(const std::string& key, const Json& spec, TemplateNode& node, const std::string& path) {
        if (!spec.contains("repeat")) return ApplyChild(key, spec, node, path);
        // "repeat" may itself be "${count}", as a parameter that is the whole text keeps its
        // integer type. A count of zero or less makes no children.
        const int count = IntegerAt(spec, "repeat");
        if (count > kMostRepeats) throw std::runtime_error(fmt::format("'{}' is repeated too often", key));
        // Without a mark every round would apply to one and the same child.
        if (key.find("${") == key.npos) throw std::runtime_error(fmt::format("'{}' needs ${{i}} or ${{n}}", key));
        for (int i = 0; i < count; ++i) {
            const Json numbers{{"i", i}, {"n", i + 1}};
            // For "/Slot${n}" repeated 3 times this applies /Slot1, /Slot2 and /Slot3. It calls
            // ApplyChild directly, so the "repeat" still in spec is not expanded again.
            ApplyChild(Substituted(key, numbers), Substitute(spec, numbers), node, path);
        }
    }

    // "/A/B" is the child B of the child A, made if need be; "//A/B" finds A at any depth.
    void ApplyChild(const std::string& key, const Json& spec, TemplateNode& node, const std::string& path) {
        if (++nodesApplied_ > kMostNodes) throw std::runtime_error("there are too many nodes");
        const bool anyDepth = key.starts_with("//");
        std::string_view name = std::string_view(key).substr(anyDepth ? 2 : 1);
        // For "//A/B" this is the parent of A; the loop below then steps into A and leaves "B" as
        // the name.
        TemplateNode* parent = anyDepth ? &ParentOfDescendant(node, name.substr(0, name.find('/'))) : &node;
        for (size_t slash = 0; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
            // Nodes on the way must exist already; only the last one in the key can be made.
            parent = &ChildOf(*parent, name.substr(0, slash));
        }

        std::vector<TemplateNode>& siblings = parent->children;
        // Null makes nothing, so removing a child that does not exist ends in the error from
        // ChildOf.
        if (!spec.is_null() && std::none_of(siblings.begin(), siblings.end(), Named(name))) {
            siblings.emplace_back().name = name;
        }
        // Taken after the emplace, which may move the siblings. Apply changes only the child and
        // what is below it, so the iterator stays valid until the erase.
        const auto child = siblings.begin() + (&ChildOf(*parent, name) - siblings.data());
        if (spec.is_null()) return void(siblings.erase(child));
        Apply(spec, *child, path + key);
        if (!spec.contains("index")) return;
        TemplateNode moved = std::move(*child);
        siblings.erase(child);
        // The size no longer counts the moved node: among four siblings, index 9 becomes 3, the
        // last place, and -1 becomes 0.
        const int index = std::clamp(IntegerAt(spec, "index"), 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, std::move(moved));
    }

    void ApplyComponent(const std::string& name, const Json& values, TemplateNode& node) {
        const ComponentRegistry::Entry* type = registry_.Find(name);
        if (!type) throw std::runtime_error(fmt::format("unknown component '{}'", name));
        // Unlike with children, removing a component that the node lacks is no error, but its type
        // must be known.
        if (values.is_null()) return void(std::erase_if(node.components, Named(name)));
        auto component = std::find_if(node.components.begin(), node.components.end(), Named(name));
        if (component == node.components.end()) component = node.components.insert(component, {name, *type, {}});
        // The short form: a value that is not an object goes to the component's first member.
        if (!values.is_object()) return Set(component->values, type->firstMember, values);
        // Replaces only the named members, so the others keep the values of earlier layers.
        for (const auto& [key, value] : values.items()) Set(component->values, key, value);
    }

    const TemplateLoader& load_;
    const ComponentRegistry& registry_;
    std::vector<std::string> open_;  // the files being read, outermost first
    int nodesApplied_ = 0;
};

}  // namespace

// A new Resolver for each call starts with no open files, which matters because an error leaves
// open_ unpopped.
TemplateNode ResolveTemplate(std::string_view path, const TemplateLoader& load, const ComponentRegistry& registry) {
    return Resolver(load, registry).Resolve(path, Json::object());
}

}  // namespace Engine
