/*
 * Holds the strict checks that RequireOwnTypes ends in for single values, each throwing through
 * the reader so that the error names the place.
 */
#include "shared/storage/json_types.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Jastrel::Shared::JSON::Detail {
namespace {

[[noreturn]] void FailExpecting(const JsonReader& json, std::string_view kind) {
    json.Fail(fmt::format("expected {}, found {}", kind, json.Text()));
}

}  // namespace

void RequireBool(const JsonReader& json) {
    if (!json.IsBool()) FailExpecting(json, "true or false");
}

void RequireText(const JsonReader& json) {
    if (!json.IsString()) FailExpecting(json, "a text");
}

void RequireInteger(const JsonReader& json) {
    // The parsed kind decides, so 3.0 and "3" fail here, though AsInt64 takes both.
    if (!json.Tree().is_number_integer()) FailExpecting(json, "an integer");
}

void RequireNumber(const JsonReader& json) {
    // Integers pass too, so a real member accepts 5.
    if (!json.IsNumber()) FailExpecting(json, "a number");
}

}  // namespace Jastrel::Shared::JSON::Detail
