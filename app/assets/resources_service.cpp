/*
 * Reads shipped files by short path. Load does the search, and the other methods build on it, so
 * they share its order and differ in what they do with the bytes or with a miss.
 */
#include "app/assets/resources_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "shared/storage/compression.h"

namespace Vantor {

std::optional<std::string> ResourcesService::Load(std::string_view path) const {
    for (const std::string_view folder : {"", "config/"}) {
        // The first hit wins, over up to six tries: "currency" is tried as "currency.json",
        // "currency.bytes", "currency", then the same three below "config/".
        for (const std::string_view ending : {".json", ".bytes", ""}) {
            const std::string file = fmt::format("{}{}{}", folder, path, ending);
            if (resources_.Exists(file)) return resources_.Read(file);
        }
    }
    return std::nullopt;
}

std::string ResourcesService::LoadBytes(std::string_view path) const {
    std::optional<std::string> bytes = Load(path);
    if (!bytes) throw std::runtime_error(fmt::format("No such resource: {}", path));
    return std::move(*bytes);
}

std::string ResourcesService::LoadCompressedString(std::string_view path) const {
    return Decompress(LoadBytes(path));
}

}  // namespace Vantor
