/*
 * Appends JSON text straight to one string, without a tree. Keys, values and opening brackets
 * enter through Raw, which places commas and line breaks from three fields: the depth, whether a
 * key was just written, and whether the current container is still empty.
 */
#include "shared/storage/json_writer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Jastrel::Shared {
namespace {

template <class Number>
std::string RealText(Number value) {
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    // Keeps 1 a real by writing "1.0", while "1e+20" is left as it is.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += style_.indent ? ": " : ":";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::Integer(std::int64_t value) {
    return Raw(fmt::format_int(value).c_str());
}

JsonWriter& JsonWriter::Real(float value) {
    return Raw(RealText(value));
}

JsonWriter& JsonWriter::Real(double value) {
    return Raw(RealText(value));
}

JsonWriter& JsonWriter::String(std::string_view value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (!std::all_of(value.begin(), value.end(), isPlain)) {
        return Raw(nlohmann::json(value).dump(-1, ' ', style_.asciiOnly, nlohmann::json::error_handler_t::replace));
    }
    // Only the opening quote goes through Raw, since a second call could add a comma inside the
    // string.
    Raw("\"");
    text_.append(value).push_back('"');
    return *this;
}

JsonWriter& JsonWriter::Raw(std::string_view text) {
    if (!std::exchange(afterKey_, false) && depth_ > 0) {
        if (!containerEmpty_) text_ += ',';
        NewLine();
    }
    containerEmpty_ = false;
    text_ += text;
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    // The bracket is an item of the parent, so Raw must see the parent's depth and emptiness
    // before both change.
    Raw({&bracket, 1});
    ++depth_;
    containerEmpty_ = true;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    --depth_;
    // An empty container closes without a line break, as {}. The flag is cleared because the
    // parent now holds at least this one.
    if (!std::exchange(containerEmpty_, false)) NewLine();
    text_ += bracket;
    return *this;
}

void JsonWriter::NewLine() {
    if (style_.indent) text_.append("\n").append(2 * static_cast<std::size_t>(depth_), ' ');
}

}  // namespace Jastrel::Shared
