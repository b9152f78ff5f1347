#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gameplay/board/i_board_view_base.h"
#include "gameplay/board/i_gameplay_sound_events.h"
#include "gameplay/boosters/i_bonus_car_animator_factory.h"
#include "gameplay/phases/move_phase_factory.h"
#include "gameplay/phases/rails/rail_move_helper_factory_base.h"
#include "gameplay/phases/spawn.h"
#include "gameplay/rules/board_controller_base.h"
#include "gameplay/setup/game_presentation.h"
#include "gameplay/targets/i_fly_animation_controller.h"
#include "gameplay/targets/i_target_strategy_view_factory.h"

namespace Jastrel::Gameplay {

/// The rules of a test's board, shown nowhere: a car stands on its arrow the moment it is sent, a clown's
/// splash is over at once, goal items are counted instead of flown, and landings wait until the test ends them.
/// Give it to `CreateRules`, and keep it as long as the board.
class PlainRules final : public IRuleParts, IBoardViewBase, ITargetStrategyViewFactory, IBonusCarAnimatorFactory {
public:
    PlainRules() : phases_(railHelpers_) {}

    /// One for each goal item that would have flown.
    int flights = 0;
    /// One for each landing that has been started; the test ends them.
    std::vector<Completion<>> landings;

private:
    struct Flights : IFlyAnimationController {
        explicit Flights(int& counter) : flights(counter) {}
        void AnimateTarget(Point, int) override { ++flights; }
        void Destroy() override {}
        int& flights;
    };

    struct TileView : ITileTargetStrategyView {
        void Destroy() override {}
        void TargetMet(TileModel&) override {}
    };

    struct LandingView : ILandingStrategyView {
        explicit LandingView(PlainRules& rules) : owner(rules) {}
        Task<> LandAsync(Point) override { return owner.landings.emplace_back(*owner.boardLife_).GetTask(); }
        PlainRules& owner;
    };

    struct Splash : IClownSplashAnimator {
        Task<> AnimateAsync(Point) override { return CompletedTask(); }
    };

    IBoardViewBase& View() override { return *this; }
    MovePhaseFactory& Phases() override { return phases_; }
    ITargetStrategyViewFactory& GoalViews() override { return *this; }
    IBonusCarAnimatorFactory& BoosterAnimators() override { return *this; }
    std::unique_ptr<IGameplaySoundEvents> CreateSoundEvents() override { return silent_.CreateSoundEvents(); }
    std::unique_ptr<ISpawnController> CreateSpawnController(BoardControllerBase& board) override {
        boardLife_ = board.Life();  // the landings end with the board
        return std::make_unique<SpawnControllerBase>(board);
    }
    std::unique_ptr<IFlyAnimationController> CreateFlyAnimationController(BoardControllerBase&) override {
        return std::make_unique<Flights>(flights);
    }

    void CreateField(FieldModel&) override {}
    void ShowScoreFx(int, std::string_view, Point) override {}
    void ShowScoreFxDelayed(int, std::string_view, Point, float) override {}
    void RefreshScore() override {}
    Event<>& OnScoreRefresh() override { return onScoreRefresh_; }
    std::vector<float> GetTileDestroyTimings(int tileNumber) override { return std::vector<float>(tileNumber); }

    std::unique_ptr<ITileTargetStrategyView> CreateSnow(int) override { return std::make_unique<TileView>(); }
    std::unique_ptr<ITileTargetStrategyView> CreateGrass(int) override { return std::make_unique<TileView>(); }
    std::unique_ptr<ILandingStrategyView> CreateChopper() override { return std::make_unique<LandingView>(*this); }
    std::unique_ptr<ILandingStrategyView> CreateSmallPlane() override { return CreateChopper(); }
    std::unique_ptr<ILandingStrategyView> CreateBigPlane() override { return CreateChopper(); }
    std::unique_ptr<IClownSplashAnimator> CreateClown() override { return std::make_unique<Splash>(); }

    std::optional<LifetimeRef> boardLife_;
    RailMoveHelperFactoryBase railHelpers_;
    MovePhaseFactory phases_;
    GamePresentation silent_;
    Event<> onScoreRefresh_;
};

}  // namespace Jastrel::Gameplay
