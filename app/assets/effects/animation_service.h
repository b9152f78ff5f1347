#pragma once

#include <memory>
#include <vector>

#include "app/assets/effects/animation_builder.h"
#include "app/common/contracts/i_application_services.h"

namespace Vantor {

/// The effects of one service that wait or play.
class AnimationRegistry {
public:
    using Builder = std::shared_ptr<AnimationBuilder>;

    explicit AnimationRegistry(IApplicationServices& services);
    ~AnimationRegistry();

    IApplicationServices& Services() const { return services_; }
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
    IApplicationServices& services_;
    Node parent_;
    std::vector<Builder> delayedAnims_;
    std::vector<Builder> animations_;
    Lifetime lifetime_;
};

/// What the two effect services have in common.
template <class Interface>
class AnimationService : public Interface {
public:
    explicit AnimationService(IApplicationServices& services) : registry_(services) {}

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
