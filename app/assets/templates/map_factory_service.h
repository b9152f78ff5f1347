/*
 * Hands out map segments by index, repeating the list when the index runs past its end. Both
 * lookups go through Segment, so a negative index or an empty list throws.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/assets/i_map_factory_service.h"
#include "engine/templates/template_library.h"

namespace Vantor {

class MapFactoryService final : public IMapFactoryService {
public:
    explicit MapFactoryService(TemplateLibrary& templates);
    // Takes the list as it is, without filtering by folder.
    MapFactoryService(TemplateLibrary& templates, std::vector<std::string> segments)
        : templates_(templates), segments_(std::move(segments)) {}

    // Instantiates the template, whereas GetMap hands out the library's prototype.
    Node Create(int index) override { return templates_.Instantiate(Segment(index)); }
    Node GetMap(int index) override { return templates_.Prototype(Segment(index)); }

private:
    const std::string& Segment(int index) const;

    TemplateLibrary& templates_;
    std::vector<std::string> segments_;
};

}  // namespace Vantor
