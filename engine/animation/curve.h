#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/primitives.h"
#include "shared/storage/json_reader.h"

namespace Engine {

/// A number over time: a standard ease from (0, 0) to (1, 1), or a line through keys. Cheap to copy.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// How the value gets here from the key before. Without one it flows smoothly and never overshoots a key.
        std::optional<Ease> ease{};
    };

    Curve(Ease ease = Ease::Unset) : ease_(ease) {}  // NOLINT: every ease is a curve
    /// Throws unless there is a key, and the times never go back.
    explicit Curve(std::vector<Key> keys);

    /// An ease's name, or keys: [[0, 0], [0.8, 1.05, "outQuad"], [1, 1]].
    static Curve Read(const JsonReader& json);
    static Ease ReadEase(const JsonReader& json);

    /// Before the first key and after the last, their values hold.
    float Evaluate(float time) const;

private:
    struct Knot : Key {
        float slope = 0;
    };

    Ease ease_ = Ease::Unset;
    std::shared_ptr<const std::vector<Knot>> knots_;
};

}  // namespace Engine
