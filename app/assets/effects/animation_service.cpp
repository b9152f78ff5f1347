/*
 * Keeps a service's effects in two lists, waiting and playing, and passes time, pauses and
 * clearing on to them. Update starts a builder whose delay has run out, and the builder then adds
 * itself to the playing list.
 */
#include "app/assets/effects/animation_service.h"

#include "engine/scene/scene.h"

namespace Vantor {

AnimationRegistry::AnimationRegistry(LifetimeRef lifetime, Peers peers)
    : peers_(peers), parent_(peers.scene.Create("Animation")), lifetime_(lifetime) {}

AnimationRegistry::~AnimationRegistry() {
    // Ended before the parent goes, so that builders do not react to the loss of their instances.
    lifetime_.End();
    parent_.Destroy();
}

void AnimationRegistry::Remove(const Builder& builder) {
    std::erase(delayedAnims_, builder);
    std::erase(animations_, builder);
}

// Here and below a copy is walked, because playing or disposing one effect may delay or dispose others.
void AnimationRegistry::Update(float deltaTime) {
    const std::vector<Builder> delayed = delayedAnims_;
    for (auto builder = delayed.rbegin(); builder != delayed.rend(); ++builder) {
        if (!(*builder)->Update(deltaTime)) continue;
        std::erase(delayedAnims_, *builder);
        (*builder)->PlayAnimation();
    }
}

void AnimationRegistry::Clear() {
    for (const Builder& builder : std::vector(delayedAnims_)) builder->Dispose();
    for (const Builder& builder : std::vector(animations_)) builder->Dispose();
}

void AnimationRegistry::SetPaused(bool paused) {
    // Waiting effects are not touched: their delay depends on Update alone.
    for (const Builder& builder : std::vector(animations_)) paused ? builder->Pause() : builder->Resume();
}

}  // namespace Vantor
