#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Jastrel::Shared {

/// The tree itself. Only sources that build or rearrange trees include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Its message names the place: "level.json: fields[3].arrow: expected an integer, found a list".
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value inside a `JsonDocument`, valid as long as that is. Asking for the wrong kind of value throws `JsonError`.
class JsonReader {
public:
    struct Member;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A number may also be given as its text, and an integer as a real without a fraction.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// The number of items or members.
    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;
    std::vector<JsonReader> Items() const;

    /// A member that must be there.
    JsonReader operator[](std::string_view key) const;
    /// Nothing when the key is absent or null.
    std::optional<JsonReader> Find(std::string_view key) const;
    /// In the order of the text.
    std::vector<Member> Members() const;

    /// This value as compact text.
    std::string Text() const;
    const Json& Tree() const { return *value_; }

    /// The document's name and the path to this value.
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class JsonDocument;
    struct Source;

    JsonReader(const Source* source, const Json* value) : source_(source), value_(value) {}
    [[noreturn]] void FailExpecting(std::string_view kind) const;

    const Source* source_;
    const Json* value_;
};

struct JsonReader::Member {
    std::string_view key;
    JsonReader value;
};

/// A parsed text. Copies share the tree.
class JsonDocument {
public:
    /// Throws `JsonError` for a text that is malformed, cut short, nested absurdly deep or that names a key twice in
    /// one object. `name` prefixes every error.
    static JsonDocument Parse(std::string_view text, std::string name = {});
    static JsonDocument FromTree(Json tree, std::string name = {});

    JsonReader Root() const;

private:
    std::shared_ptr<const JsonReader::Source> source_;
};

}  // namespace Jastrel::Shared
