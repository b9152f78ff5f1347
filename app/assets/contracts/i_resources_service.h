#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/common/contracts/primitives.h"
#include "shared/storage/json.h"

namespace Vantor {

/// The files that ship with the game. A path is below the data folder or its "config/", and may leave out the ending
/// ".json" or ".bytes": "currency", "Settings/boards".
class IResourcesService {
public:
    virtual ~IResourcesService() = default;

    /// Nothing when there is no such file; the other loads throw then.
    virtual std::optional<std::string> Load(std::string_view path) const = 0;
    virtual std::string LoadBytes(std::string_view path) const = 0;
    /// The file's bytes, inflated.
    virtual std::string LoadCompressedString(std::string_view path) const = 0;

    template <class T>
    T LoadFromJson(std::string_view path) const {
        return JSON::Parse<T>(LoadBytes(path), {}, std::string(path));
    }
};

}  // namespace Vantor
