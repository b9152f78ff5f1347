/*
 * Converts level contents to and from JSON text, and builds the goal list on demand.
 */
#include "gameplay/level/board_data.h"

#include "shared/storage/json.h"

namespace Jastrel::Gameplay {

BoardData BoardData::Parse(std::string_view text, std::string name) {
    return Read(JsonDocument::Parse(text, std::move(name)).Root());
}

BoardData BoardData::Read(const JsonReader& json) {
    return JSON::Read<BoardData>(json);
}

std::string BoardData::ToString() const {
    return JSON::Stringify(*this, {.omitDefaultValues = true});
}

const std::vector<TargetData>& BoardData::Targets() const {
    // With no single goal stored either, `emplace` makes a default one with id 0, so the list
    // built here has exactly one entry.
    if (!targets_) targets_ = std::vector{target_ ? *target_ : target_.emplace()};
    return *targets_;
}

std::vector<TargetData>& BoardData::Targets() {
    std::as_const(*this).Targets();
    return *targets_;
}

}  // namespace Jastrel::Gameplay
