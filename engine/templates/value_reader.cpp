/*
 * Converts a JSON value into a component's member, with the type of the member pointer choosing
 * the conversion through std::visit. The overloads share Expect, Text and Numbers, which check the
 * JSON's kind and throw an error that quotes what was found. Some types accept short forms, such
 * as one number for all parts of a vector.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/templates/member_reader.h"

namespace Engine {
namespace {

class ValueReader {
public:
    ValueReader(const Json& json, Scene& scene) : json_(json), scene_(scene) {}

    void operator()(bool* member) const { *member = Expect(json_.is_boolean(), "true or false").get<bool>(); }
    void operator()(int* member) const { *member = Expect(json_.is_number_integer(), "an integer").get<int>(); }
    void operator()(float* member) const { *member = Expect(json_.is_number(), "a number").get<float>(); }
    // A number is taken as its JSON text, so 5 becomes "5".
    void operator()(std::string* member) const { *member = json_.is_number() ? json_.dump() : Text(); }
    void operator()(Vec2* member) const { *member = Numbers(2, 2); }

    void operator()(Vec3* member) const {
        // Two numbers leave the member's z as it was; a single number sets all three parts.
        const Vec3 numbers = Numbers(2, 3);
        *member = json_.size() == 2 ? Vec3(Vec2(numbers), member->z) : numbers;
    }

    void operator()(Insets* member) const {
        Vec4 sides = Numbers(2, 4);
        // Two numbers repeat for the opposite sides: [8, 4] becomes 8, 4, 8, 4.
        if (json_.size() == 2) sides = {sides.x, sides.y, sides.x, sides.y};
        // Numbers lets three through, as its range is two to four, so they are refused here.
        Expect(json_.size() != 3, "one, two or four numbers");
        *member = {sides.x, sides.y, sides.z, sides.w};
    }

    void operator()(Color* member) const {
        if (json_.is_array()) {
            const Vec4 parts = Numbers(3, 4);
            *member = {parts.x, parts.y, parts.z, json_.size() == 4 ? parts.w : 1};
            return;
        }
        const auto color = Color::Parse(Text());
        Expect(color.has_value(), "a colour");
        *member = *color;
    }

    // Null and an empty text both mean no sprite, and do not reach the library.
    void operator()(Sprite* member) const {
        *member = json_.is_null() || Text().empty() ? Sprite() : scene_.Service<SpriteLibrary>().Get(Text());
    }

    // A name, or an object of properties: numbers, colours and vectors.
    void operator()(MaterialPtr* member) const {
        *member = std::make_shared<Material>(json_.is_object() ? json_.value("name", "") : Text());
        // A plain text gives only the name; the properties below need the object form.
        if (!json_.is_object()) return;
        for (const auto& [name, value] : json_.items()) {
            if (name == "name") continue;
            const ValueReader reader(value, scene_);
            // A text must be a colour; anything else must be a number, which fills all four parts,
            // or two to four numbers.
            if (Color color; value.is_string()) {
                reader(&color);
                (*member)->SetColor(name, color);
            } else {
                (*member)->SetVector(name, reader.Numbers(2, 4));
            }
        }
    }

private:
    const Json& Expect(bool holds, std::string_view kind) const {
        if (!holds) throw std::runtime_error(fmt::format("expected {}, found {}", kind, json_.dump()));
        return json_;
    }

    const std::string& Text() const { return Expect(json_.is_string(), "a text").get_ref<const std::string&>(); }

    // One number is accepted whatever `fewest` says. Parts that the array does not give stay 0.
    Vec4 Numbers(size_t fewest, size_t most) const {
        if (json_.is_number()) return Vec4(json_.get<float>());
        // Iterating an object visits its values, so the check below also asks for an array.
        const bool numbers = std::all_of(json_.begin(), json_.end(), [](const Json& item) { return item.is_number(); });
        Expect(json_.is_array() && numbers && json_.size() >= fewest && json_.size() <= most,
               fewest == most ? fmt::format("{} numbers", most) : fmt::format("{} to {} numbers", fewest, most));
        Vec4 parts(0);
        for (size_t i = 0; i < json_.size(); ++i) parts[static_cast<int>(i)] = json_[i].get<float>();
        return parts;
    }

    const Json& json_;
    Scene& scene_;
};

}  // namespace

// The reader only refers to the JSON and the scene, and lives for this one call.
void ReadValue(const Json& json, ValuePointer member, Scene& scene) {
    std::visit(ValueReader(json, scene), member);
}

}  // namespace Engine
