#pragma once

#include <stdexcept>

#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

/// Throws when the content settings have no row for the type.
inline const DefaultGraphic& DefaultGraphicOf(const ISettingsService& settings, DefaultGraphicType type) {
    const auto row = FindRow(settings.Content().defaultGraphic,
                             [type](const DefaultGraphic& graphic) { return graphic.type == type; });
    if (!row) throw std::runtime_error("There is no default graphic for " + EnumName(type));
    return *row;
}

}  // namespace Vantor
