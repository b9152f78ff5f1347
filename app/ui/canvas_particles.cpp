/*
 * Replaces the `CanvasParticleData` markers under a node with pooled emitters. `Init` takes one
 * emitter for each marker, sets it up from the marker's values and remembers it; `Clear` gives
 * them all back. The service passed to `Init` is kept by pointer and has to outlive the last
 * `Clear`.
 */
#include "app/ui/canvas_particles.h"

#include "app/assets/prefab_service.h"
#include "engine/particles/particle_emitter.h"
#include "engine/platform/system.h"
#include "engine/scene/scene.h"

namespace Vantor {

void CanvasParticleData::Members(MemberVisitor& member) {
    member("prefabName", prefabName);
    member("startColor", startColor);
    member("startDelay", startDelay);
    member("startLifetime", startLifetime);
    member("scale", scale);
    member("orbitalVelocity", orbitalVelocity);
}

void CanvasParticleBehaviour::Init(PrefabService& prefabService) {
    prefabService_ = &prefabService;
    IRandom& random = GetScene().Service<IRandom>();
    for (const auto& data : GetNode().GetAllInChildren<CanvasParticleData>(Among::All)) {
        const Node particle = prefabService.Get(kPooledPrefab, data->prefabName);
        const Ref<ParticleEmitter> emitter = particle.Require<ParticleEmitter>();
        ParticleSettings& settings = emitter->Settings();
        // One draw for the whole emitter: from a range of 1 to 3 it may get 2.2, and that single
        // value fills the setting.
        settings.lifetime = Vec2(random.Range(data->startLifetime.x, data->startLifetime.y));
        settings.startDelay = random.Range(data->startDelay.x, data->startDelay.y);
        settings.orbit = data->orbitalVelocity;
        emitter->SetColor(data->startColor);
        particle.SetPosition(data->GetNode().Position());
        particle.SetLocalScale(data->scale);
        // Switched on last, once its settings, colour, place and scale are in.
        particle.SetActive(true);
        particles_.push_back(particle);
    }
}

void CanvasParticleBehaviour::Clear() {
    // The list is emptied first, so a second `Clear` returns nothing twice, and one before `Init`
    // never reaches the null service.
    for (const Node particle : std::exchange(particles_, {})) prefabService_->Return(particle);
}

}  // namespace Vantor
