#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/drawing.h"
#include "engine/scene/bounds.h"

namespace Engine {

class IPainter;

/// Design pixels to a world unit. In UI a design pixel is one unit.
inline constexpr float kPixelsPerUnit = 100;

/// An atlas page or a run-time picture.
struct SpritePage {
    IPainter* painter = nullptr;
    std::filesystem::path file;  // empty for a run-time picture
    TextureId texture = TextureId::None;
    int halvings = 0;  // of the file's pixels, for the screen
    bool mipmaps = true;
    bool asked = false;  // whether a drawing has asked for its texture since the library last looked
};

/// A picture from the SpriteLibrary; cheap to copy. Holding one keeps its page from being released.
class Sprite {
public:
    struct Data {
        std::string name;
        std::shared_ptr<SpritePage> page;
        Rect uv{{0, 0}, {1, 1}};
        Vec2 size{0};
        Vec2 pivot{0.5f};
        Insets border;
    };

    Sprite() = default;
    explicit Sprite(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return Read().name; }
    Vec2 Size() const { return Read().size; }  // design pixels
    Vec2 Pivot() const { return Read().pivot; }
    const Insets& Border() const { return Read().border; }
    /// Around the pivot, in world units.
    Rect Bounds() const { return {-Pivot() * Size() / kPixelsPerUnit, (1.0f - Pivot()) * Size() / kPixelsPerUnit}; }

    /// Loads the page on first use. An empty sprite paints as plain white.
    TextureId Texture() const;
    const Rect& Uv() const { return Read().uv; }
    /// The texture coordinates of a point of the sprite, given in fractions from its bottom left.
    Vec2 UvAt(Vec2 fraction) const { return glm::mix(Uv().min, Uv().max, Vec2(fraction.x, 1 - fraction.y)); }

private:
    const Data& Read() const { return data_ ? *data_ : kNone; }

    static const Data kNone;
    std::shared_ptr<const Data> data_;
};

}  // namespace Engine
