#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Jastrel::Shared {

struct JsonStyle {
    /// Leaves out members that are 0 or false. Absent ones are left out anyway, unless `writeNulls` is set.
    bool omitDefaultValues = false;
    bool writeNulls = false;
    bool indent = false;
    /// Writes every other character as a \u escape.
    bool asciiOnly = false;
};

/// Writes JSON text value by value, without building a tree. Inside an object, each value follows its `Key`.
class JsonWriter {
public:
    explicit JsonWriter(JsonStyle style = {}) : style_(style) {}

    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Null() { return Raw("null"); }
    JsonWriter& Bool(bool value) { return Raw(value ? "true" : "false"); }
    JsonWriter& Integer(std::int64_t value);
    /// The shortest text that reads back as the same number; null when it is not finite.
    JsonWriter& Real(float value);
    JsonWriter& Real(double value);
    /// Bytes that are not UTF-8 become U+FFFD.
    JsonWriter& String(std::string_view value);
    /// A value that is JSON text already.
    JsonWriter& Raw(std::string_view text);

    const JsonStyle& Style() const { return style_; }
    const std::string& Text() const { return text_; }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    void NewLine();

    JsonStyle style_;
    std::string text_;
    int depth_ = 0;
    bool afterKey_ = false;
    bool containerEmpty_ = true;
};

}  // namespace Jastrel::Shared
