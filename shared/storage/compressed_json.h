#pragma once

#include "shared/storage/compression.h"
#include "shared/storage/json.h"

namespace Jastrel::Shared::JSON {

/// Reads a compressed document, on any thread; its lists and records replace those that the constructor made.
/// Nothing when the document is just "null".
template <class T>
std::optional<T> Deserialize(std::string_view compressed, std::string name = {}) {
    return Parse<std::optional<T>>(Decompress(compressed), {.replace = true}, std::move(name));
}

}  // namespace Jastrel::Shared::JSON
