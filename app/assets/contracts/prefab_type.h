#pragma once

#include <optional>
#include <string_view>

#include "app/common/model/content/default_graphic.h"

namespace Vantor {

/// What a class says about its template:
///
///     static constexpr PrefabType kPrefab{.prefab = "QuitPopup", .poolable = true};
struct PrefabType {
    /// Empty when the name comes with each request, or from the default graphic.
    std::string_view prefab{};
    /// Returned instances are kept and handed out again.
    bool poolable = false;
    /// The template may be a downloaded one; while it is not at hand, this default graphic stands in.
    std::optional<DefaultGraphicType> dynamic{};
};

/// For templates that are asked for by name.
inline constexpr PrefabType kPlainPrefab{};
inline constexpr PrefabType kPooledPrefab{.poolable = true};

}  // namespace Vantor
