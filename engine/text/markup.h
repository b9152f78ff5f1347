#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace Engine {

/// Replaces `letters` and `links` with what the UTF-8 text holds. The letters are not measured or placed yet.
void ReadLetters(std::string_view text, const TextStyle& style, std::vector<TextLayout::Letter>& letters,
                 std::vector<std::string>& links);

}  // namespace Engine
