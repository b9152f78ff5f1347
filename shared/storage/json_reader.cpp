/*
 * Parses text into a tree that a document owns, and hands out readers, each a pair of plain
 * pointers to the document's source and to one value in its tree. A text passes a depth scan
 * first, then a parser that watches for repeated keys. Conversions test the kind of value, and a
 * mismatch goes through FailExpecting and Fail, which add the path and throw.
 */
#include "shared/storage/json_reader.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "shared/text.h"

namespace Jastrel::Shared {
namespace {

// Everything that walks a tree recurses, so depth is bounded before a tree exists.
constexpr int kMaxDepth = 128;

// The ": " appears only between two non-empty parts, so an unnamed document leaves no stray
// separator.
std::string Prefixed(std::string_view place, std::string_view text) {
    return place.empty() || text.empty() ? fmt::format("{}{}", place, text) : fmt::format("{}: {}", place, text);
}

// Brackets inside strings do not count, and mismatched ones are left to the parser, which stops at
// them. 128 nested lists pass; the 129th opening bracket throws.
void CheckDepth(std::string_view text, std::string_view name) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that the quote in \" does not end the string.
            if (c == '\\') ++at;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if ((c == '[' || c == '{') && ++depth > kMaxDepth) {
            throw JsonError(Prefixed(name, fmt::format("nested deeper than {} levels at byte {}", kMaxDepth, at)));
        }
    }
}

// A tree keeps one value of a key that an object names twice, so the other would be lost without a word.
Json ParseRefusingRepeats(std::string_view text, std::string_view name) {
    // One set for each object still open, so {"a":{"a":1}} passes and {"a":1,"a":2} throws.
    std::vector<std::set<std::string, std::less<>>> open;
    return Json::parse(text, [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) {
            open.emplace_back();
        } else if (event == Json::parse_event_t::object_end) {
            open.pop_back();
        } else if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second) {
            throw JsonError(
                Prefixed(name, fmt::format("the key \"{}\" stands twice in one object", parsed.get<std::string>())));
        }
        return true;
    });
}

// Paths are worked out only for an error, by searching the tree, so that reading carries no cost for them.
std::optional<std::string> PathTo(const Json& from, const Json* wanted) {
    // Compares addresses, since equal values may stand in several places.
    if (&from == wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = PathTo(child.value(), wanted)) {
            return from.is_array() ? fmt::format("[{}]{}", child.key(), *rest)
                                   : fmt::format(".{}{}", child.key(), *rest);
        }
    }
    return std::nullopt;
}

std::string Describe(const Json& value) {
    if (value.is_array()) return "a list";
    if (value.is_object()) return "an object";
    return value.is_string() ? "a text" : value.dump();
}

}  // namespace

// Lives on the heap under a shared pointer, so its address, which readers hold, stays the same
// when documents are copied or moved.
struct JsonReader::Source {
    Json root;
    std::string name;
};

bool JsonReader::IsNull() const {
    return value_->is_null();
}

bool JsonReader::IsBool() const {
    return value_->is_boolean();
}

bool JsonReader::IsNumber() const {
    return value_->is_number();
}

bool JsonReader::IsString() const {
    return value_->is_string();
}

bool JsonReader::IsArray() const {
    return value_->is_array();
}

bool JsonReader::IsObject() const {
    return value_->is_object();
}

bool JsonReader::AsBool() const {
    if (!IsBool()) FailExpecting("true or false");
    return value_->get<bool>();
}

int JsonReader::AsInt() const {
    const std::int64_t number = AsInt64();
    if (!std::in_range<int>(number)) FailExpecting("a 32-bit integer");
    return static_cast<int>(number);
}

std::int64_t JsonReader::AsInt64() const {
    // The parser stores a non-negative integer as unsigned, and is_number_integer is true for it
    // too, so this test comes first. Otherwise 9223372036854775808 would wrap to a negative number
    // instead of reaching the error at the end.
    if (value_->is_number_unsigned()) {
        if (std::in_range<std::int64_t>(value_->get<std::uint64_t>())) return value_->get<std::int64_t>();
    } else if (value_->is_number_integer()) {
        return value_->get<std::int64_t>();
    } else if (value_->is_number_float()) {
        const auto real = value_->get<double>();
        // 3.0 passes and 3.5 fails. The bound is tested before the cast, because casting a real
        // outside the int64 range is undefined.
        if (real == std::trunc(real) && std::abs(real) < 0x1p63) return static_cast<std::int64_t>(real);
    } else if (IsString()) {
        if (const auto number = ParseInt64(AsString())) return *number;
    }
    FailExpecting("an integer");
}

std::uint64_t JsonReader::AsUInt64() const {
    // Unsigned numbers above the int64 maximum pass here; reals and texts go through AsInt64 and
    // cannot exceed it.
    if (value_->is_number_unsigned()) return value_->get<std::uint64_t>();
    const std::int64_t number = AsInt64();
    if (number < 0) FailExpecting("an integer of 0 or more");
    return static_cast<std::uint64_t>(number);
}

float JsonReader::AsFloat() const {
    const double number = AsDouble();
    // Casting a double beyond the float range is undefined, so 1e39 is refused first.
    if (std::abs(number) > std::numeric_limits<float>::max()) FailExpecting("a 32-bit real");
    return static_cast<float>(number);
}

double JsonReader::AsDouble() const {
    if (IsNumber()) return value_->get<double>();
    if (const auto number = IsString() ? ParseDouble(AsString()) : std::nullopt) return *number;
    FailExpecting("a number");
}

const std::string& JsonReader::AsString() const {
    if (!IsString()) FailExpecting("a text");
    return value_->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    // The library gives size 1 for a scalar and 0 for null, so the kind has to be tested.
    if (!value_->is_structured()) FailExpecting("a list or an object");
    return value_->size();
}

JsonReader JsonReader::operator[](std::size_t index) const {
    if (!IsArray()) FailExpecting("a list");
    if (index >= value_->size()) Fail(fmt::format("expected at least {} items", index + 1));
    return {source_, &(*value_)[index]};
}

std::vector<JsonReader> JsonReader::Items() const {
    if (!IsArray()) FailExpecting("a list");
    std::vector<JsonReader> items;
    items.reserve(value_->size());
    for (const Json& item : *value_) items.push_back({source_, &item});
    return items;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    if (const auto member = Find(key)) return *member;
    Fail(fmt::format("\"{}\" is missing", key));
}

std::optional<JsonReader> JsonReader::Find(std::string_view key) const {
    if (!IsObject()) FailExpecting("an object");
    for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
        // A null member counts as absent, so operator[] reports it as missing; Members and Items
        // still pass nulls on.
        if (name == key && !value.is_null()) return JsonReader(source_, &value);
    }
    return std::nullopt;
}

std::vector<JsonReader::Member> JsonReader::Members() const {
    if (!IsObject()) FailExpecting("an object");
    std::vector<Member> members;
    members.reserve(value_->size());
    for (const auto& [key, value] : value_->get_ref<const Json::object_t&>())
        members.push_back({key, {source_, &value}});
    return members;
}

std::string JsonReader::Text() const {
    return value_->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string JsonReader::Place() const {
    // The path ".fields[3].arrow" loses its leading dot, while "[0].x" keeps its bracket; at the
    // root only the name remains.
    const std::string path = PathTo(source_->root, value_).value_or("");
    return Prefixed(source_->name, std::string_view(path).substr(path.starts_with('.') ? 1 : 0));
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(Prefixed(Place(), problem));
}

void JsonReader::FailExpecting(std::string_view kind) const {
    Fail(fmt::format("expected {}, found {}", kind, Describe(*value_)));
}

JsonDocument JsonDocument::Parse(std::string_view text, std::string name) {
    CheckDepth(text, name);
    Json tree;
    try {
        // The JsonError for a repeated key is no Json::exception, so it passes the catch below
        // unchanged.
        tree = ParseRefusingRepeats(text, name);
    } catch (const Json::exception& error) {
        // Drops the library's "[json.exception.parse_error.101] " and its quotation of the text, which may be private.
        const std::string_view message = error.what();
        const std::size_t start = message.find("] ") + 2;
        // Without a "; last read", find gives npos, and the count is still larger than what
        // remains, so the rest is kept whole.
        throw JsonError(Prefixed(name, message.substr(start, message.find("; last read") - start)));
    }
    return FromTree(std::move(tree), std::move(name));
}

JsonDocument JsonDocument::FromTree(Json tree, std::string name) {
    const auto source = std::make_shared<JsonReader::Source>();
    source->root = std::move(tree);
    source->name = std::move(name);
    JsonDocument document;
    document.source_ = source;
    return document;
}

JsonReader JsonDocument::Root() const {
    // The reader does not own the tree, so this document or a copy must outlive it. The document
    // must come from Parse or FromTree, as a default one has no source.
    return {source_.get(), &source_->root};
}

}  // namespace Jastrel::Shared
