#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "engine/platform/storage.h"
#include "shared/storage/json.h"

namespace Vantor {

/// The files that ship with the game. A path is below the data folder or its "config/", and may leave out the ending
/// ".json" or ".bytes": "currency", "Settings/boards".
class ResourcesService final {
public:
    explicit ResourcesService(const IFiles& resources) : resources_(resources) {}

    /// Nothing when there is no such file; the other loads throw then.
    std::optional<std::string> Load(std::string_view path) const;
    std::string LoadBytes(std::string_view path) const;
    /// The file's bytes, inflated.
    std::string LoadCompressedString(std::string_view path) const;

    template <class T>
    T LoadFromJson(std::string_view path) const {
        return JSON::Parse<T>(LoadBytes(path), {}, std::string(path));
    }

private:
    const IFiles& resources_;
};

}  // namespace Vantor
