/*
 * Emits, moves and draws particles, whose positions are kept relative to the emitter. Each frame,
 * and each slice of `Simulate`, goes through `Step`, which moves the living particles and then
 * lets `EmitDue` add new ones. `Play` resets the clock, the count of rounds and the fraction owed,
 * but leaves particles already in the air.
 */
#include "engine/particles/particle_emitter.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr float kSimulationStep = 1.0f / 30;
// Settings may come from a downloaded template, and must not exhaust the memory or stall a frame.
constexpr int kMostParticles = 4096;
constexpr float kLongestPrewarm = 20;

// Rounded down. What is negative or no number at all counts as none.
int CountOf(float amount) {
    // The upper limit keeps the cast within the range of an int, beyond which its result is
    // undefined.
    return amount > 0 ? static_cast<int>(std::min(amount, 1e9f)) : 0;
}

// The result holds the turned x and y axes: 90 degrees gives (0, 1) and (-1, 0). `Emit` takes the
// first as a heading.
Affine Turn(float degrees) {
    const Vec2 x(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    return {x, {-x.y, x.x}};
}

float Ramp(float distance, float length) {
    // A length of 0 gives 1 without dividing, so a fade of 0 means no fade.
    return distance < length ? distance / length : 1;
}

}  // namespace

void ParticleEmitter::Members(MemberVisitor& member) {
    ParticleSettings& s = settings_;
    member("sprite", s.sprite);
    member("playOnEnable", s.playOnEnable);
    member("loop", s.loop);
    member("duration", s.duration);
    member("startDelay", s.startDelay);
    member("prewarm", s.prewarm);
    member("rate", s.rate);
    member("burst", s.burst);
    member("maxParticles", s.maxParticles);
    member("worldSpace", s.worldSpace);
    member("area", s.area);
    member("radius", s.radius);
    member("direction", s.direction);
    member("spread", s.spread);
    member("lifetime", s.lifetime);
    member("speed", s.speed);
    member("size", s.size);
    member("angle", s.angle);
    member("spin", s.spin);
    member("colors", s.colors);
    member("gravity", s.gravity);
    member("drag", s.drag);
    member("orbit", s.orbit);
    member("flutter", s.flutter);
    member("endSize", s.endSize);
    member("fadeIn", s.fadeIn);
    member("fadeOut", s.fadeOut);
    Drawable::Members(member);
}

// Its own generator, so that decoration never changes what the game draws from the platform's.
void ParticleEmitter::OnAwake() {
    random_.seed(static_cast<uint32_t>(GetNode().Id()) * 2654435761u);
}

void ParticleEmitter::OnEnable() {
    if (settings_.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop();
    Clear();
}

void ParticleEmitter::Play() {
    emitting_ = true;
    // The clock starts below zero to hold the delay. Prewarming uses that up too: with a delay of
    // 1, a prewarm of 2 leaves one second of emitting.
    time_ = -settings_.startDelay;
    bursts_ = 0;
    owed_ = 0;
    Simulate(std::min(settings_.prewarm, kLongestPrewarm));
}

void ParticleEmitter::Simulate(float seconds) {
    const float steps = std::ceil(seconds / kSimulationStep);
    // Equal slices no longer than the limit: 0.05 seconds become two of 0.025. For 0 seconds the
    // loop does not run, so nothing is divided by zero.
    for (int step = 0; step < CountOf(steps); ++step) Step(seconds / steps);
}

float ParticleEmitter::Between(Vec2 range) {
    return glm::mix(range.x, range.y, std::generate_canonical<float, 24>(random_));
}

void ParticleEmitter::Emit(int count) {
    const ParticleSettings& s = settings_;
    const int most = std::clamp(s.maxParticles, 0, kMostParticles);
    particles_.reserve(most);
    // Particles over the limit are dropped, not owed.
    for (; count > 0 && ParticleCount() < most; --count) {
        const Vec2 heading = Turn(s.direction + s.spread * Between({-0.5f, 0.5f})).x;
        // The spread is centred on the direction: 90 with a spread of 60 gives 60 to 120 degrees.
        // The least lifetime keeps the division by it in `Draw` valid.
        particles_.push_back({
            .birthplace = GetNode().LocalToWorld(),
            .position = s.area * Vec2{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})} + heading * s.radius,
            .velocity = heading * Between(s.speed),
            .color = s.colors.empty() ? Color{} : s.colors[random_() % s.colors.size()],
            .size = Between(s.size),
            .angle = Between(s.angle),
            .spin = Between(s.spin),
            .phase = Between({0, 1}),
            .lifetime = std::max(Between(s.lifetime), 0.001f),
        });
    }
}

void ParticleEmitter::Step(float seconds) {
    // Moving comes first, so that a newborn is not aged by the step that emits it.
    if (!particles_.empty()) Move(seconds);
    if (emitting_) EmitDue(seconds);
    if (emitting_ || !particles_.empty()) GetScene().Time().RequestFrame();
}

void ParticleEmitter::Move(float seconds) {
    // The exponential makes drag independent of the frame rate, as two half steps multiply to the
    // same factor as a whole one.
    const float slowing = std::exp(-settings_.drag * seconds);
    const Affine orbit = Turn(settings_.orbit * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings_.gravity * seconds) * slowing;
        // The orbit turns the position about the emitter, but leaves the velocity's direction
        // alone.
        particle.position = orbit.Apply(particle.position) + particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::EmitDue(float seconds) {
    const ParticleSettings& s = settings_;
    // Only the time after the delay counts: a step of 0.05 from -0.02 emits for 0.03 seconds.
    const float from = std::max(time_, 0.0f);
    time_ += seconds;
    if (time_ < 0) return;
    // With a duration of 2, a time of 5 is in round 3. A step that skips over several rounds still
    // gives a single burst.
    const int rounds = s.loop && s.duration > 0 ? CountOf(time_ / s.duration) + 1 : 1;
    if (std::exchange(bursts_, rounds) < rounds) Emit(s.burst);

    emitting_ = s.loop || time_ < s.duration;
    // The last step of a single round counts only up to its end: from 0.98 to 1.03 with a duration
    // of 1 adds 0.02 seconds' worth.
    owed_ += s.rate * std::max((emitting_ ? time_ : s.duration) - from, 0.0f);
    Emit(CountOf(owed_));
    // The fraction is carried over, or a rate of 10 at 60 frames a second would owe 0.17 each time
    // and never emit.
    owed_ -= std::floor(owed_);
}

void ParticleEmitter::Draw(const DrawTarget& target) {
    const ParticleSettings& s = settings_;
    if (!s.sprite && !softDisc_) softDisc_ = GetScene().Service<SpriteLibrary>().SoftDisc();
    const Sprite& sprite = s.sprite ? s.sprite : softDisc_;
    DrawTarget each = target;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The size sets the width, and the height follows the sprite's shape: a 200 by 100 sprite
        // at size 2 has half extents of 1 and 0.5.
        Vec2 half = sprite.Size() / sprite.Size().x * (particle.size * glm::mix(1.0f, s.endSize, life) / 2);
        // A negative cosine turns the particle over, as if its back were showing.
        if (s.flutter != 0) half.y *= std::cos(glm::radians(360 * (particle.phase + s.flutter * particle.age)));

        Affine placed = Turn(particle.angle);
        placed.origin = particle.position;
        // In world space the transform stored at birth stands in for the node's present one.
        each.localToScreen =
            (s.worldSpace ? target.worldToScreen * particle.birthplace : target.localToScreen) * placed;
        each.tint = target.tint * particle.color;
        each.tint.a *= Ramp(life, s.fadeIn) * Ramp(1 - life, s.fadeOut);
        each.Add({-half, half}, sprite);
    }
}

}  // namespace Engine
