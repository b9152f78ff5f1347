#pragma once

#include "app/ui/bases/popup.h"
#include "engine/animation/tween.h"
#include "engine/particles/particle_emitter.h"

namespace Vantor {

struct LevelWonCoinAnimationPopupReferences : PopupReferences {
    Node coinStartPoint;
    Node coinMiddlePoint;  ///< the bend of the path
    Node coinEndPoint;
    std::vector<Node> coins;  ///< siblings of the three points
    Node ray;
    Ref<ParticleEmitter> coinsParticle;
    Ref<ParticleEmitter> glowParticle;
    Node counterIcon;
    Ref<Label> count;

    float startCoinScale = 1;
    float maxCoinScale = 2;
    float endCoinScale = 0.1F;
    float minRayScale = 0.75F;
    float maxRayScale = 1.25F;
    // In seconds.
    float delayToPlayParticles = 0.5F;
    float coinsShowScaleTime = 0.75F;
    float rayScaleUpTime = 0.3F;
    float rayScaleDownTime = 0.3F;
    float delayBetweenCoinMove = 0.1F;
    float coinMoveTime = 1;

    void Members(MemberVisitor& member) override;
};

/// A handful of coins pops up and flies to a counter, which stands where the menu's will be. It closes itself.
class LevelWonCoinAnimationPopup final : public Popup<LevelWonCoinAnimationPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LevelWonCoinAnimationPopup"};

    LevelWonCoinAnimationPopup(ICarViews& views, Vec2 startPosition, Vec2 endPosition, int coins)
        : Popup(views, kPrefab, std::nullopt),
          startPosition_(startPosition),
          endPosition_(endPosition),
          coins_(coins) {}

    void Back() override {}

private:
    void OnPopupShown() override;
    Task<> Play();
    Task<> PopUp();
    Task<> Fly(int index);
    void ShowCount(int landed) const;

    Vec2 startPosition_;
    Vec2 endPosition_;
    int coins_;
};

}  // namespace Vantor
