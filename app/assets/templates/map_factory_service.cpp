/*
 * Picks the built-in map segments out of the template paths and maps any non-negative index onto
 * one of them.
 */
#include "app/assets/templates/map_factory_service.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Vantor {

MapFactoryService::MapFactoryService(TemplateLibrary& templates)
    : MapFactoryService(templates, templates.BuiltInPaths()) {
    // The delegated constructor has taken all built-in paths; the rest are dropped here, keeping
    // their order.
    std::erase_if(segments_, [](const std::string& path) { return !path.starts_with("MapSegments/"); });
}

const std::string& MapFactoryService::Segment(int index) const {
    if (segments_.empty() || index < 0) throw std::out_of_range(fmt::format("There is no map segment {}", index));
    // Indexes wrap around: with 3 segments, index 7 gives segment 1.
    return segments_[static_cast<std::size_t>(index) % segments_.size()];
}

}  // namespace Vantor
