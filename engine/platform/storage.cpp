/*
 * Keeps typed values in a store of strings: numbers are formatted into SetString and parsed back
 * out of what Find returns, so a derived store handles text alone.
 */
#include "engine/platform/storage.h"

#include <fmt/format.h>

#include "engine/primitives.h"
#include "shared/text.h"

namespace Engine {

std::string IKeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return Find(key).value_or(std::string(fallback));
}

int IKeyValueStore::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

float IKeyValueStore::GetFloat(std::string_view key, float fallback) const {
    return static_cast<float>(ParseDouble(GetString(key)).value_or(fallback));
}

void IKeyValueStore::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

// The shortest digits that identify the float are written: 0.1f becomes 0.1.
void IKeyValueStore::SetFloat(std::string_view key, float value) {
    SetString(key, fmt::to_string(value));
}

}  // namespace Engine
