/*
 * Builds the scenery nodes of map segments from JSON episode files. The first request for a
 * segment reads the whole run of episodes into one list, which is kept. Create and Buttons both
 * look their segment up there, and the list repeats beyond its end.
 */
#include "app/assets/map_factory_service.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "shared/storage/json_reader.h"

namespace Vantor {

namespace {

// Pieces reach into the next segment, so a layer has the same sorting order in all of them.
constexpr std::pair<std::string_view, int> kLayers[] = {{"ground", -64}, {"verge", -63}, {"road", -62}, {"props", -61}};

std::string EpisodeFile(int episode) {
    return fmt::format("map/episode{}.json", episode);
}

Vec2 PlaceOf(const JsonReader& item) {
    return {item["x"].AsFloat(), item["y"].AsFloat()};
}

}  // namespace

Node MapFactoryService::Create(int index, Node parent) {
    const Segment& segment = SegmentAt(index);
    const Node root = scene_.Create("MapSegment", parent);
    for (const Piece& piece : segment.pieces) {
        const Node node = root.AddChild("Scenery");
        node.SetLocalPosition(piece.position);
        node.SetLocalScale(piece.scale);
        const auto renderer = node.Add<SpriteRenderer>();
        renderer->SetSprite(scene_.Service<SpriteLibrary>().Get(piece.sprite));
        renderer->SetFlipX(piece.flip);
        renderer->SetSortingOrder(piece.order);
    }
    return root;
}

const MapFactoryService::Segment& MapFactoryService::SegmentAt(int index) {
    if (segments_.empty()) {
        // Episodes are numbered from 1 and the first gap ends the reading: with files 1, 2 and 4,
        // the last is left out.
        for (int episode = 1; resources_.Exists(EpisodeFile(episode)); ++episode) ReadEpisode(EpisodeFile(episode));
    }
    // Also keeps the modulo below from dividing by zero.
    if (segments_.empty() || index < 0) throw std::out_of_range(fmt::format("There is no map segment {}", index));
    // The map repeats: with 5 segments, index 7 gives the one at 2.
    return segments_[static_cast<std::size_t>(index) % segments_.size()];
}

void MapFactoryService::ReadEpisode(const std::string& file) {
    const JsonDocument document = JsonDocument::Parse(resources_.Read(file), file);
    for (const JsonReader& source : document.Root()["segments"].Items()) {
        Segment segment;
        for (const JsonReader& button : source["buttons"].Items()) segment.buttons.push_back(PlaceOf(button));
        if (segment.buttons.empty()) source.Fail("a segment needs a button");
        for (const auto& [layer, order] : kLayers) {
            // Pieces are gathered layer by layer, from ground to props, whatever order the layers
            // have in the file.
            for (const JsonReader& item : source[layer].Items()) {
                const auto scale = item.Find("scale");
                const auto flip = item.Find("flip");
                // Without "scale" a piece gets a scale of 1, and without "flip" it isn't mirrored.
                segment.pieces.push_back({item["sprite"].AsString(), PlaceOf(item), scale ? scale->AsFloat() : 1,
                                          flip && flip->AsBool(), order});
            }
        }
        segments_.push_back(std::move(segment));
    }
}

}  // namespace Vantor
