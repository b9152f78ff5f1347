/*
 * Turns UTF-8 text with tags into a flat list of letters, where a letter carries the scale,
 * colour, link and underline in force at its place. ReadLetters walks the bytes once:
 * NextCharacter decodes, and what follows a '<' up to a closing bracket goes to Tags, which
 * changes its state or answers false, so that the '<' stays an ordinary letter. Link ids go into
 * `links` and letters refer to them by index, so the two vectors belong together.
 */
#include "engine/text/markup.h"

#include <array>
#include <bit>

#include "engine/primitives.h"
#include "shared/text.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;

// Reads one character and moves `at` past it.
char32_t NextCharacter(std::string_view text, size_t& at) {
    // The caller makes sure that `at` is inside the text. The count of leading one bits gives the
    // sequence length: 0xe2 has three, and the mask 0x7f >> 3 leaves its low four bits.
    const auto lead = static_cast<uint8_t>(text[at++]);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is not consumed, so it gets read afresh as the start of the next
        // character.
        if (at == text.size() || (text[at] & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text[at++] & 0x3f);
    }
    return character;
}

// The values of one kind of tag that are open. Beyond its depth, an inner value replaces the one around it.
template <typename T>
class Nested {
public:
    explicit Nested(T outside) { values_[0] = outside; }
    const T& Current() const { return values_[depth_]; }
    // Slot 0 keeps the outside value: opening writes to slots 1 to 7, and Close stops at depth 0,
    // so surplus closing tags are harmless.
    void Open(T value) { values_[depth_ = std::min(depth_ + 1, values_.size() - 1)] = value; }
    void Close() { depth_ -= depth_ > 0 ? 1 : 0; }

private:
    std::array<T, 8> values_{};
    size_t depth_ = 0;
};

struct Tags {
    // `tag` is what stands between the brackets. False if it means nothing.
    bool Apply(std::string_view tag) {
        if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
            std::string_view value = tag.substr(equals + 1);
            // Two characters at least, or a lone quote would count as both the opening and the
            // closing one.
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
                value = value.substr(1, value.size() - 2);
            }
            return Open(tag.substr(0, equals), value);
        }
        if (tag.starts_with('#')) return Open("color", tag);
        if (tag == "/color") {
            color.Close();
        } else if (tag == "/size") {
            scale.Close();
        } else if (tag == "/link") {
            link = -1;
        } else if (tag == "u" || tag == "/u") {
            underline = tag == "u";
        } else {
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
        }
        return true;
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const auto parsed = Color::Parse(value);
            if (parsed) color.Open(parsed);
            return parsed.has_value();
        }
        if (name == "size") {
            const bool percent = value.ends_with('%');
            const double number = ParseDouble(value.substr(0, value.size() - (percent ? 1 : 0))).value_or(0);
            // Scales are relative to the style's size: at 48, <size=24> gives 0.5 and <size=80%>
            // gives 0.8. An inner size replaces the outer one and is not multiplied by it.
            if (number > 0) scale.Open(static_cast<float>(number) / (percent ? 100 : fontSize));
            return number > 0;
        }
        if (name != "link") return false;
        link = static_cast<int>(links.size());
        links.emplace_back(value);
        return true;
    }

    // ReadLetters fills these two by position, so they must stay first.
    float fontSize;
    std::vector<std::string>& links;
    Nested<std::optional<Color>> color{std::nullopt};
    Nested<float> scale{1};
    int link = -1;
    bool underline = false;
};

}  // namespace

void ReadLetters(std::string_view text, const TextStyle& style, std::vector<TextLayout::Letter>& letters,
                 std::vector<std::string>& links) {
    letters.clear();
    links.clear();
    Tags tags{style.size, links};
    for (size_t at = 0; at < text.size();) {
        const auto offset = static_cast<uint32_t>(at);
        char32_t character = NextCharacter(text, at);
        // Searching for either bracket keeps a stray '<' as text: in "a < b <u>" the first one
        // meets another '<' before any '>'.
        const size_t close = style.markup && character == '<' ? text.find_first_of("<>", at) : std::string_view::npos;
        if (close != std::string_view::npos && text[close] == '>') {
            const std::string_view tag = text.substr(at, close - at);
            if (tag == "br") {
                character = '\n';
                at = close + 1;
            } else if (tags.Apply(tag)) {
                at = close + 1;
                continue;
            }
        }
        if (character == '\t') character = ' ';
        if (character < ' ' && character != '\n') continue;
        letters.push_back({character, offset, tags.scale.Current(), tags.color.Current(), tags.link, tags.underline});
    }
}

}  // namespace Engine
