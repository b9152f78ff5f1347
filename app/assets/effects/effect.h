#pragma once

#include <functional>
#include <string>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/prefab_service.h"

namespace Vantor {

/// All that tells one effect from another.
struct Effect {
    enum class Place {
        Board,     ///< where the caller says
        OverCar,   ///< this and the next two, by `SetGameObject`
        AboveCar,  ///< half a cell up
        OnCar,     ///< as its child
        Hud,       ///< as the template has it
        HudPoint,  ///< anchored over a point of the world
        Screen,    ///< a canvas of its own, whatever parent the caller gives
    };

    struct Depth {
        enum class Kind { OfTemplate, Fixed, InFrontOfOwner, ByRow };
        Kind kind = Kind::OfTemplate;
        float value = 0;
    };

    static Depth Fixed(float z) { return {Depth::Kind::Fixed, z}; }
    static Depth InFront(float offset) { return {Depth::Kind::InFrontOfOwner, offset}; }
    static Depth ByRow(float sort) { return {Depth::Kind::ByRow, sort}; }

    std::string prefab;
    /// Its end completes the effect. Without one, the effect lasts until it is finished.
    std::string clip{};
    /// A status idles after `clip` until it is told to "remove", and then plays this one.
    std::string endClip{};
    Place place = Place::Board;
    Depth depth{};
    /// Times the caller's scale.
    float scale = 1;
    /// At `HudPoint`: the largest scale that its clip gives its texts, which then stay inside the screen. 0 lets
    /// them be cut off at its edge.
    float onScreenScale = 0;
    bool ignoresScale = false;
    /// Disposed at the end of `clip` even when it is awaited.
    bool endsByItself = false;
    PrefabType type = kPooledPrefab;
    /// Fills the instance in, just before it shows.
    std::function<void(Node)> dress{};
    /// Takes back what `dress` added, before the instance is pooled.
    std::function<void(Node)> undress{};
};

}  // namespace Vantor
