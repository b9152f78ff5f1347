#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// What may follow a letter.
enum class LineBreak : char {
    Must,    // a new line: after a line feed, and after the last letter
    Allow,   // a line may end here
    Forbid,  // the letters belong together
};

/// Where lines may end in `text`, by the rules of the language with the two-letter `languageCode` (any other code
/// takes the rules that most languages share): `breaks` gets one entry for each letter, about the place after it.
/// A word is never split; Japanese keeps a word in katakana whole, and one of ideographs as the phrases of ICU's line
/// breaking find it, and starts no line with a small kana, a long vowel or a closing mark, Korean breaks between words
/// only, Polish and Czech end no line on a word of one letter, and French keeps a verb whole with the pronoun that a
/// hyphen joins to it ("envoie-le").
void FindLineBreaks(std::u32string_view text, std::string_view languageCode, std::vector<LineBreak>& breaks);

}  // namespace Engine
