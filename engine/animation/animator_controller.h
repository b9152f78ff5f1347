#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/scene/sprite.h"

namespace Engine {

class SpriteLibrary;

/// The name of a trigger, parameter or state, as a number. No name gives 0.
struct AnimatorKey {
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(int number) : hash(number) {}                               // NOLINT: stands in for a name
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}  // NOLINT
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}     // NOLINT
    constexpr AnimatorKey(std::string_view name) {                                    // NOLINT
        uint32_t bits = 2166136261u;
        for (const char letter : name) bits = (bits ^ static_cast<uint8_t>(letter)) * 16777619u;
        hash = bits == 0 ? 1 : static_cast<int>(bits);
    }
    bool operator==(const AnimatorKey&) const = default;

    int hash = 0;
};

struct ClipEvent {
    float time = 0;  // a fraction of the clip
    std::string name;
    std::string text{};  // the argument, if it is a text
    float number = 0;    // the argument, if it is a number
};

struct Transition {
    enum class On { Trigger, True, False };

    On on = On::Trigger;
    AnimatorKey parameter;
    int clip = 0;
};

/// A clip is also the state that plays it. All animators with the same controller share it.
struct Clip {
    struct Track {
        int target = 0;
        std::vector<Curve> curves;    // one for each number, or one for them all
        std::vector<Sprite> sprites;  // if any, the curve is an index into them
    };

    void AddEvent(ClipEvent event);

    std::string name;
    AnimatorKey state;
    float length = 0;  // seconds
    bool loop = false;
    bool keep = false;  // what it changed stays so when it is left
    std::optional<int> next;
    std::optional<AnimatorKey> motionTime;
    std::optional<AnimatorKey> cycleOffset;
    std::vector<Transition> transitions;
    std::vector<Track> tracks;
    std::list<ClipEvent> events;  // by time; a list, because a handler may add one
};

/// The clips of an animator and the ways between them. docs/animation.md describes the file.
struct AnimatorController {
    /// Something that tracks drive.
    struct Target {
        std::string path;
        std::string channel;
        bool optional = false;
        bool sprite = false;
    };

    /// From a document whose inheritance and parameters are already resolved.
    static AnimatorController Read(const JsonReader& json, std::string name, const SpriteLibrary& sprites);

    std::string name;
    std::vector<Clip> clips;
    int defaultClip = 0;
    std::vector<Transition> transitions;  // from any state
    std::vector<Target> targets;
};

}  // namespace Engine
