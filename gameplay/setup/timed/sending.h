/*
 * Hooks the presentation into the base classes that send cars and handle boosts. The rules stay in
 * the bases, which call the private overrides at fixed points; most of these only show something
 * and return at once. BeforeCreateField is different, because the base goes on only when its
 * continuation is called.
 */
#pragma once

#include "gameplay/boosters/boost_controller_base.h"
#include "gameplay/boosters/i_bonus_car_animator_factory.h"
#include "gameplay/phases/spawn_controller_base.h"
#include "gameplay/setup/timed/stage.h"

namespace Jastrel::Gameplay {

/// The car flies to its arrow before it is put on the board.
class SpawnController final : public SpawnControllerBase {
public:
    explicit SpawnController(Stage stage) : SpawnControllerBase(stage.board), stage_(stage) {}

private:
    void OnTileRemembered(Point point) override { stage_.presentation.ShowArrowPressed(point); }
    void OnTileForgotten() override { stage_.presentation.ShowArrowReleased(); }
    void BeforeCreateField(std::function<void()> continuation) override;
    // SpawnedField() is dereferenced unchecked, so this hook counts on the field having been
    // created by then.
    void AfterCarMoveQueued() override { stage_.presentation.ShowCarEntered(*SpawnedField(), PointToSpawn()); }

    Stage stage_;
};

// The overrides are private, so they are reached through the base class's interface.
class BoostController final : public BoostControllerBase {
public:
    BoostController(Stage stage, GaragePoolProvider& provider)
        : BoostControllerBase(stage.board, stage.board.Settings(), provider), stage_(stage) {}

private:
    void ShowCarInRibbonPanel(const Car& car) override { stage_.presentation.ShowNextCar(car); }
    void SetActiveBoost(BoostType boostType) override;

    Stage stage_;
};

class BonusCarAnimatorFactory final : public IBonusCarAnimatorFactory {
public:
    explicit BonusCarAnimatorFactory(Stage stage) : stage_(stage) {}

    std::unique_ptr<IClownSplashAnimator> CreateClown() override;

private:
    Stage stage_;
};

}  // namespace Jastrel::Gameplay
