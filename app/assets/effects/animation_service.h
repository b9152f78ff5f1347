#pragma once

#include <memory>
#include <vector>

#include "app/assets/effects/animation_builder.h"
#include "app/common/contracts/service_slots.h"

namespace Engine {
class Scene;
}  // namespace Engine

namespace Vantor {

class PrefabService;
class RxService;

/// The effects of one service that wait or play.
class AnimationRegistry {
public:
    using Builder = std::shared_ptr<AnimationBuilder>;

    /// What the effects are made of and played with.
    struct Peers {
        Scene& scene;
        PrefabService& prefabs;
        RxService& rx;
    };

    AnimationRegistry(LifetimeRef lifetime, Peers peers);
    ~AnimationRegistry();

    Scene& GetScene() const { return peers_.scene; }
    PrefabService& Prefabs() const { return peers_.prefabs; }
    RxService& Rx() const { return peers_.rx; }
    LifetimeRef Life() const { return lifetime_; }
    /// For effects without a parent of their own.
    Node Parent() const { return parent_; }

    void Delay(Builder builder) { delayedAnims_.push_back(std::move(builder)); }
    void Add(Builder builder) { animations_.push_back(std::move(builder)); }
    void Remove(const Builder& builder);

    void Update(float deltaTime);
    void Clear();
    void SetPaused(bool paused);

private:
    Peers peers_;
    Node parent_;
    std::vector<Builder> delayedAnims_;
    std::vector<Builder> animations_;
    Lifetime lifetime_;
};

/// What the two effect services have in common.
template <class Interface>
class AnimationService : public Interface {
public:
    AnimationService(LifetimeRef lifetime, AnimationRegistry::Peers peers) : registry_(lifetime, peers) {}

    void Update(float deltaTime) final { registry_.Update(deltaTime); }
    void Clear() final { registry_.Clear(); }
    void Pause() final { registry_.SetPaused(true); }
    void Resume() final { registry_.SetPaused(false); }

protected:
    AnimationBuilderPtr Build(Effect effect) {
        return std::make_shared<AnimationBuilder>(registry_, std::move(effect));
    }

    AnimationRegistry registry_;
};

}  // namespace Vantor
