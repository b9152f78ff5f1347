/*
 * Turns the JSON of an animator controller into clips, transitions and targets, and fails on
 * values that break its rules. The names of the clips are gathered first, so a clip can lead to
 * one that stands after it. Each track is read into keys and split into one curve per axis, with
 * its sprites beside them; only then is its address turned into a target. Clips and targets are
 * referred to by index, so their order must not change afterwards.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/sprite_library.h"

namespace Engine {
namespace {

void RefuseOtherKeys(const JsonReader& json, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : json.Members()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) value.Fail("unknown key");
    }
}

std::vector<JsonReader::Member> MembersOf(const JsonReader& json, std::string_view key) {
    const auto object = json.Find(key);
    return object ? object->Members() : std::vector<JsonReader::Member>();
}

// Gathers the keys of one track, whatever the type of its values.
class TrackReader {
public:
    TrackReader(const SpriteLibrary& sprites, std::optional<Ease> ease) : library_(sprites), ease_(ease) {}

    // Takes three forms. A list of lists holds keys of time, value and perhaps an ease; a list of
    // names holds sprites or colours spread evenly; anything else, a list of numbers such as [1,
    // 0.5] included, is one value at time 0.
    Clip::Track Read(const JsonReader& json) {
        const bool isList = json.IsArray() && json.Size() > 0;
        if (isList && json[0].IsArray()) {
            for (const JsonReader& key : json.Items()) {
                AddKey(key[0], key[1], key.Size() > 2 ? Curve::ReadEase(key[2]) : ease_);
            }
        } else if (isList && json[0].IsString()) {
            const auto count = static_cast<float>(json.Size());
            // Each gets an equal share of the clip: four stand at 0, 0.25, 0.5 and 0.75, the last
            // until the end.
            for (size_t i = 0; i < json.Size(); ++i) AddKey(static_cast<float>(i) / count, json[i], ease_);
        } else {
            AddKey(0, json, ease_);
        }
        // Each sprite key adds one sprite, so differing counts mean that other values were mixed
        // in, which the animator would take as indices.
        if (!sprites_.empty() && sprites_.size() != keys_.size()) json.Fail("sprites are mixed with other values");
        return {.curves = Curves(), .sprites = std::move(sprites_)};
    }

private:
    struct Key {
        float time;
        Vec4 value;
        std::optional<Ease> ease;
    };

    void AddKey(const JsonReader& time, const JsonReader& value, std::optional<Ease> ease) {
        const float fraction = time.AsFloat();
        if (fraction < (keys_.empty() ? 0 : keys_.back().time) || fraction > 1) {
            time.Fail("times are fractions of the clip, and rise from 0 to 1");
        }
        AddKey(fraction, value, ease);
    }

    void AddKey(float time, const JsonReader& json, std::optional<Ease> ease) {
        // Read first, since it may add the sprite that the next line tests for. Indices and
        // booleans must not be blended, so their keys step whatever ease was given.
        const Vec4 value = ReadValue(json);
        keys_.push_back({time, value, json.IsBool() || !sprites_.empty() ? Ease::Step : ease});
    }

    // A single number fills all four axes, so it can stand among wider keys: 0.5 beside [1, 0, 0]
    // reads as 0.5 on each. Axes that a list leaves out are 1. Text is tried as a colour before it
    // is looked up as a sprite.
    Vec4 ReadValue(const JsonReader& json) {
        if (json.IsBool()) return Vec4(json.AsBool() ? 1 : 0);
        if (json.IsNumber()) return Vec4(json.AsFloat());
        if (json.IsArray()) {
            if (json.Size() < 2 || json.Size() > 4) json.Fail("expected two to four numbers");
            Vec4 value(1);
            for (size_t i = 0; i < json.Size(); ++i) value[static_cast<int>(i)] = json[i].AsFloat();
            width_ = std::max(width_, static_cast<int>(json.Size()));
            return value;
        }
        if (const auto color = Color::Parse(json.AsString())) {
            width_ = 4;
            return {color->r, color->g, color->b, color->a};
        }
        // The value of a sprite key is its place in `sprites_`, so the curve runs 0, 1, 2; a name
        // used twice is stored twice.
        sprites_.push_back(library_.Find(json.AsString()));
        if (!sprites_.back()) json.Fail("there is no sprite " + json.AsString());
        return Vec4(static_cast<float>(sprites_.size() - 1));
    }

    std::vector<Curve> Curves() const {
        std::vector<Curve> curves;
        for (int axis = 0; axis < width_; ++axis) {
            std::vector<Curve::Key> keys;
            keys.reserve(keys_.size());
            for (const Key& key : keys_) keys.push_back({key.time, key.value[axis], key.ease});
            curves.emplace_back(std::move(keys));
        }
        return curves;
    }

    const SpriteLibrary& library_;
    std::optional<Ease> ease_;
    std::vector<Key> keys_;
    std::vector<Sprite> sprites_;
    int width_ = 1;
};

class ControllerReader {
public:
    ControllerReader(const JsonReader& json, const SpriteLibrary& sprites)
        : json_(json), clips_(json["clips"].Members()), sprites_(sprites) {}

    AnimatorController Read() {
        RefuseOtherKeys(json_, {"params", "default", "on", "when", "clips"});
        if (clips_.empty()) json_["clips"].Fail("there must be a clip");
        for (const auto& [name, clip] : clips_) controller_.clips.push_back(ReadClip(name, clip));
        if (const auto first = json_.Find("default")) controller_.defaultClip = IndexOf(*first);
        controller_.transitions = ReadTransitions(json_);
        return std::move(controller_);
    }

private:
    // Searches the names in the JSON, not the clips read so far, so a clip may name a later one.
    // Clips are read in this same order, so the index fits the finished list.
    int IndexOf(const JsonReader& name) const {
        for (size_t i = 0; i < clips_.size(); ++i) {
            if (clips_[i].key == name.AsString()) return static_cast<int>(i);
        }
        name.Fail("there is no clip " + name.AsString());
    }

    std::vector<Transition> ReadTransitions(const JsonReader& json) const {
        using On = Transition::On;
        std::vector<Transition> transitions;
        for (const auto& [name, clip] : MembersOf(json, "on"))
            transitions.push_back({On::Trigger, name, IndexOf(clip)});
        for (const auto& [name, clip] : MembersOf(json, "when")) {
            const bool negated = name.starts_with('!');
            transitions.push_back({negated ? On::False : On::True, name.substr(negated ? 1 : 0), IndexOf(clip)});
        }
        return transitions;
    }

    Clip ReadClip(std::string_view name, const JsonReader& json) {
        RefuseOtherKeys(json, {"state", "length", "loop", "keep", "next", "on", "when", "motionTime", "cycleOffset",
                               "ease", "tracks", "events"});
        Clip clip{.name = std::string(name), .state = name, .transitions = ReadTransitions(json)};
        if (const auto value = json.Find("state")) clip.state = value->AsString();
        if (const auto value = json.Find("length")) clip.length = value->AsFloat();
        if (const auto value = json.Find("loop")) clip.loop = value->AsBool();
        if (const auto value = json.Find("keep")) clip.keep = value->AsBool();
        if (const auto value = json.Find("next")) clip.next = IndexOf(*value);
        if (const auto value = json.Find("motionTime")) clip.motionTime = value->AsString();
        if (const auto value = json.Find("cycleOffset")) clip.cycleOffset = value->AsString();
        // A length of 0 makes an instant clip, which the first step brings to its end; a loop has
        // no end to be brought to.
        if (clip.length < 0 || (clip.loop && clip.length == 0)) json.Fail("needs a length above 0");

        std::optional<Ease> ease;
        if (const auto value = json.Find("ease")) ease = Curve::ReadEase(*value);
        for (const auto& [address, keys] : MembersOf(json, "tracks")) {
            Clip::Track& track = clip.tracks.emplace_back(TrackReader(sprites_, ease).Read(keys));
            track.target = TargetOf(address, !track.sprites.empty());
        }
        if (const auto events = json.Find("events")) {
            for (const JsonReader& event : events->Items()) clip.AddEvent(ReadEvent(event));
        }
        return clip;
    }

    static ClipEvent ReadEvent(const JsonReader& json) {
        ClipEvent event{json[0].AsFloat(), json[1].AsString()};
        if (event.time < 0 || event.time > 1) json[0].Fail("the time is a fraction of the clip, from 0 to 1");
        // The third item may be left out, and its type decides where it goes: [0.5, "step", 2]
        // sets the number, [0.5, "step", "left"] the text.
        if (json.Size() > 2 && json[2].IsString()) event.text = json[2].AsString();
        if (json.Size() > 2 && !json[2].IsString()) event.number = json[2].AsFloat();
        return event;
    }

    // "Path/To/Node?:channel"
    int TargetOf(std::string_view address, bool sprite) {
        // "Body/Arm?:color" gives the path "Body/Arm", optional, and the channel "color". Without
        // a colon the path is "." and `npos + 1` wraps to 0, so the whole text is the channel.
        const size_t colon = address.rfind(':');
        std::string_view path = colon == std::string_view::npos ? "." : address.substr(0, colon);
        const std::string_view channel = address.substr(colon + 1);
        const bool optional = path.ends_with('?');
        path.remove_suffix(optional ? 1 : 0);

        auto& targets = controller_.targets;
        // Tracks that drive the same thing must share an index: by it `Enter` knows that the next
        // clip takes a value over and does not put it back. The first address to name a target
        // decides whether it is optional.
        const auto found = std::find_if(targets.begin(), targets.end(), [&](const auto& target) {
            return target.path == path && target.channel == channel && target.sprite == sprite;
        });
        const auto index = static_cast<int>(found - targets.begin());
        if (found == targets.end()) targets.push_back({std::string(path), std::string(channel), optional, sprite});
        return index;
    }

    JsonReader json_;
    std::vector<JsonReader::Member> clips_;
    const SpriteLibrary& sprites_;
    AnimatorController controller_;
};

}  // namespace

void Clip::AddEvent(ClipEvent event) {
    // Goes before the first later event, so the list stays sorted and events of equal time keep
    // the order in which they were added.
    const auto later =
        std::find_if(events.begin(), events.end(), [&](const auto& each) { return each.time > event.time; });
    events.insert(later, std::move(event));
}

AnimatorController AnimatorController::Read(const JsonReader& json, std::string name, const SpriteLibrary& sprites) {
    AnimatorController controller = ControllerReader(json, sprites).Read();
    controller.name = std::move(name);
    return controller;
}

}  // namespace Engine
