/*
 * Splits the query into names and values once, in the constructor, and answers each lookup from
 * that map.
 */
#include "app/common/model/web_parameters.h"

#include "shared/encoding.h"
#include "shared/text.h"

namespace Vantor {

WebParameters::WebParameters(std::string_view query) {
    // A leading "?" becomes one more separator, and the empty piece before it is skipped.
    for (const std::string& piece : Split(ReplaceAll(query, "?", "&"), '&')) {
        if (piece.empty()) continue;
        const auto parts = Split(piece, '=');
        // Unescaping comes after the splits, so an escaped "&" or "=" stays inside its value.
        parameters_.TryAdd(UnescapeUrl(parts[0]), parts.size() > 1 ? UnescapeUrl(parts[1]) : "");
    }
}

std::optional<std::string> WebParameters::GetWebValue(std::string_view name) const {
    const std::string* value = parameters_.Find(name);
    return value != nullptr ? std::optional(*value) : std::nullopt;
}

std::optional<int> WebParameters::Number(std::string_view name) const {
    return ParseInt(GetWebValue(name).value_or(""));
}

}  // namespace Vantor
