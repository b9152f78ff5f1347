#pragma once

#include <set>
#include <string>
#include <vector>

#include "app/content/model/settings.h"

namespace Calendar {

/// What the content may name.
struct KnownNames {
    std::set<std::string> texts;
    std::set<std::string> sprites;
    std::set<std::string> templates;  ///< with ".prefab"
};

/// Every fault of the events' content that the game would only meet on some date or at some level: a calendar row
/// that is malformed, negative, overlaps or leaves a gap, a moment with no occurrence or two of one kind (but at the
/// millisecond that they share), neighbours of the same id, and a model that names a board, reward, text, sprite or
/// template that does not exist. Each problem names its row.
std::vector<std::string> CheckEventsContent(const Vantor::Settings& content, const KnownNames& names);

}  // namespace Calendar
