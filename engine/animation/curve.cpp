/*
 * Evaluates a number over time, either by a standard ease or by a line through keys. The
 * constructor checks the keys and works out a slope for each once, and `Evaluate` then blends
 * between the two knots around the time. The finished knots are constant, so copies of a curve can
 * share them.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

float SlopeBetween(const Curve::Key& a, const Curve::Key& b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// The harmonic mean is never steep enough to overshoot, and a turning point is flat.
float SlopeThrough(float before, float after) {
    // Slopes 1 and 3 give 1.5, nearer to the gentler one. The test also keeps the sum in the
    // divisor from being zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

Curve::Curve(std::vector<Key> keys) {
    if (keys.empty()) throw std::invalid_argument("a curve needs a key");
    if (!std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; })) {
        throw std::invalid_argument("the times of keys must not go back");
    }
    std::vector<Knot> knots;
    knots.reserve(keys.size());
    for (const Key& key : keys) knots.push_back({key});
    const size_t last = keys.size() - 1;
    for (size_t i = 1; i < last; ++i) {
        knots[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    }
    if (last > 0) {
        // A curve that ends where it began may loop, and must not show its seam.
        const float leaving = SlopeBetween(keys[0], keys[1]);
        const float arriving = SlopeBetween(keys[last - 1], keys[last]);
        const bool closed = keys[0].value == keys[last].value;
        // Both ends of a closed curve get one slope, as if the last segment ran on into the first.
        // Through (0, 0), (0.5, 1), (1, 0) it arrives with -2 and leaves with 2, so the ends are
        // flat.
        knots[0].slope = closed ? SlopeThrough(arriving, leaving) : leaving;
        knots[last].slope = closed ? knots[0].slope : arriving;
    }
    knots_ = std::make_shared<const std::vector<Knot>>(std::move(knots));
}

Ease Curve::ReadEase(const JsonReader& json) {
    const auto ease = EaseNamed(json.AsString());
    if (!ease) json.Fail("there is no ease named " + json.AsString());
    return *ease;
}

Curve Curve::Read(const JsonReader& json) {
    if (json.IsString()) return ReadEase(json);
    std::vector<Key> keys;
    for (const JsonReader& key : json.Items()) {
        keys.push_back({key[0].AsFloat(), key[1].AsFloat()});
        if (key.Size() > 2) keys.back().ease = ReadEase(key[2]);
    }
    try {
        return Curve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
}

float Curve::Evaluate(float time) const {
    if (!knots_) return Engine::Evaluate(ease_, time);
    // Looks for the first knot strictly later than the time. Where two keys share a time the
    // second one counts from that moment on, which makes a jump, and `span` below is never zero.
    const auto after =
        std::find_if(knots_->begin(), knots_->end(), [time](const Knot& knot) { return knot.time > time; });
    if (after == knots_->begin()) return after->value;
    const Knot& from = *(after - 1);
    if (after == knots_->end()) return from.value;

    const float span = after->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = after->value - from.value;
    if (after->ease) return from.value + rise * Engine::Evaluate(*after->ease, t);
    // A cubic that meets both values and both slopes. With keys (0, 0) and (1, 1) both slopes are
    // 1, and t = 0.25 gives 0.15625 + 0.09375 = 0.25: two keys make a straight line.
    return from.value + rise * t * t * (3 - 2 * t) + span * t * (1 - t) * (from.slope * (1 - t) - after->slope * t);
}

}  // namespace Engine
