/*
 * Declares the map segment factory, which loads the segment data once and then builds nodes or
 * lists button positions from it.
 */
#pragma once

#include <string>
#include <vector>

#include "app/assets/contracts/i_map_factory_service.h"
#include "engine/platform/storage.h"
#include "engine/scene/scene.h"

namespace Vantor {

class MapFactoryService final : public IMapFactoryService {
public:
    MapFactoryService(Scene& scene, const IFiles& resources) : scene_(scene), resources_(resources) {}

    Node Create(int index, Node parent) override;
    // The reference stays good while the service lives, as the list isn't changed once it has been
    // read.
    const std::vector<Vec2>& Buttons(int index) override { return SegmentAt(index).buttons; }

private:
    struct Piece {
        std::string sprite;
        Vec2 position;
        float scale;
        bool flip;
        // Sorting order of the piece's layer, alike in all segments.
        int order;
    };
    struct Segment {
        std::vector<Vec2> buttons;
        std::vector<Piece> pieces;
    };

    const Segment& SegmentAt(int index);
    void ReadEpisode(const std::string& file);

    Scene& scene_;
    const IFiles& resources_;
    std::vector<Segment> segments_;  // read when first asked for
};

}  // namespace Vantor
