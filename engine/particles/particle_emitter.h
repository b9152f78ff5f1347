#pragma once

#include <random>
#include <vector>

#include "engine/render/drawable.h"

namespace Engine {

/// Lengths are in the node's units, times in seconds and angles in degrees. A `Vec2` marked as a range holds the least
/// and the greatest value, and each particle draws its own.
struct ParticleSettings {
    Sprite sprite;  // none is a soft disc
    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;  // of one round of emitting
    float startDelay = 0;
    float prewarm = 0;  // Play begins this far in
    float rate = 0;     // particles a second
    int burst = 0;      // particles at the start of each round
    int maxParticles = 256;
    bool worldSpace = false;  // particles stay behind when the node moves

    Vec2 area{0};      // they start in a box of this size,
    float radius = 0;  // and this far out in the direction that they fly
    float direction = 90;
    float spread = 360;
    Vec2 lifetime{1};           // range
    Vec2 speed{0};              // range
    Vec2 size{1};               // range, of the width
    Vec2 angle{0};              // range
    Vec2 spin{0};               // range, a second
    std::vector<Color> colors;  // each takes one, and the emitter's colour tints them all

    Vec2 gravity{0};
    float drag = 0;     // speed falls to 1/e in 1/drag seconds
    float orbit = 0;    // about the emitter, a second
    float flutter = 0;  // turns about its own axis a second, as confetti does
    float endSize = 1;  // times the size at birth
    float fadeIn = 0;   // fractions of its life
    float fadeOut = 0.3f;
};

/// Sorted like a sprite, or with its canvas. Deactivating its node clears it.
class ParticleEmitter : public Drawable {
public:
    /// A change holds for the particles still to come.
    ParticleSettings& Settings() { return settings_; }

    void Play();
    /// Those in the air live on.
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    /// Runs ahead by so many seconds.
    void Simulate(float seconds);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Draw(const DrawTarget& target) override;
    /// Every setting by its name, and those of Drawable.
    void Members(MemberVisitor& member) override;

private:
    struct Particle {
        Affine birthplace;  // the node's transform at the time
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float phase;
        float lifetime;
        float age = 0;
    };

    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float deltaTime) override { Step(deltaTime); }

    void Step(float seconds);
    void Move(float seconds);
    void EmitDue(float seconds);
    float Between(Vec2 range);

    ParticleSettings settings_;
    Sprite softDisc_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    float time_ = 0;  // since the delay ran out
    int bursts_ = 0;
    float owed_ = 0;  // the part of a particle that the rate has not yet made up
};

}  // namespace Engine
