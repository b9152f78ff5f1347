#pragma once

#include <map>
#include <memory>
#include <optional>

#include "app/assets/asset_path_factory.h"
#include "app/assets/contracts/i_animation_builder.h"
#include "app/game/board/board_input.h"
#include "app/game/board/fields/field_view.h"
#include "app/game/board/game_sounds.h"
#include "app/game/board/text_controller.h"
#include "app/game/board/tile_creator.h"
#include "app/game/contracts/i_board_view.h"
#include "app/game/contracts/i_game.h"
#include "gameplay/rules/i_played_level.h"

namespace Engine {
class IRandom;
class Scene;
}  // namespace Engine

namespace Vantor {

class BoardPresentation;
class AnimationCurveService;
class AudioService;
class BackgroundRenderer;
class ICarAnimationService;
class CarTweenService;
class PrefabService;
class RxService;
class SpriteService;
class IdleAnimationController;

/// What a board's view and its parts draw and sound with. The game makes the views' factory before the sounds and
/// the effects.
struct BoardViewPeers {
    LifetimeRef lifetime;
    Engine::Scene& scene;
    Engine::IRandom& random;
    RxService& rx;
    PrefabService& prefabs;
    SpriteService& sprites;
    AnimationCurveService& curves;
    CarTweenService& tweens;
    BackgroundRenderer& backgrounds;
    Late<AudioService> audio;
    Late<ICarAnimationService> effects;
};

/// One game's board on screen. Its parts are given it, and find here whatever they share.
class BoardView final : public IOwnedBoardView {
public:
    BoardView(const BoardViewPeers& peers, Rect area);
    ~BoardView() override;

    GamePresentation& Presentation() override;
    void Attach(IGame& game) override;
    void Build(IGameHud& hud, ILayers& layers) override;
    void Init() override;
    void Update(float deltaTime) override;
    void Destroy() override;

    Event<const Car&>& OnCarChanged() override { return onCarChanged_; }
    void ShowCarInRibbonPanel(const Car& car) override { onCarChanged_.Invoke(car); }
    Event<const ScoreFxSetup&>& OnDelayedShowScoreRequest() override { return onDelayedShowScoreRequest_; }
    void ShowScoreFx(const ScoreFxSetup& setup) override;
    const IPositionProvider& PositionProvider() const override { return positionProvider_.value(); }
    Vantor::TileCreator& TileCreator() override { return tileCreator_.value(); }
    GameSounds& Sounds() override { return *sounds_; }
    Node Fields() const override { return fields_; }
    FieldView& CreateField(FieldModel& model) override;
    std::vector<IFieldView*> FindFields(const FieldModel& model) const override;
    void RefreshIdleAnimations() override;
    Task<> AnimateTrail(FieldColor color, Vec2 scale, Vec2 start, Vec2 end) override;
    void ShowPoliceGlow(LifetimeRef lifetime, Node car, int cells, Direction direction) override;

    /// Ends at `Destroy`: give it to every tween, task and subscription of a part.
    LifetimeRef Life() const { return lifetime_; }
    const BoardViewPeers& Peers() const { return peers_; }

    // From `Attach` on.
    IGame& Game() const;
    IPlayedLevel& Controller() const { return Game().Controller(); }
    const GameTargets& Targets() const { return Game().Settings().targets; }
    AssetPathFactory AssetPathsFactory() const { return AssetPathFactory(Game().Settings()); }
    Vec2 PositionOf(Point cell) const { return PositionProvider().GetPosition(cell); }
    Vantor::TextController& TextController() { return textController_; }
    /// Null for a field that has no view, or that is destroyed.
    FieldView* FindField(const FieldModel& model) const;
    /// A parent at the world's origin for whatever flies or sparkles: what is still below it goes with the board.
    Node Effects() const { return effects_; }
    /// Puts an effect below `Effects`, at the scale of the cells. It is the caller's to play.
    IAnimationBuilder& Place(const AnimationBuilderPtr& effect, Vec3 position) const;

    /// From `Build` on.
    IGameHud& Hud() const;

private:
    void ShowFixtures();
    void MoveCameraTo(float x) const;
    void FollowScreen();

    BoardViewPeers peers_;
    Rect area_;
    Vec2 screen_;  ///< the one that `area_` was measured on, or that the camera was last fitted to
    bool screenChanged_ = false;
    IGame* game_ = nullptr;
    IGameHud* hud_ = nullptr;
    bool wasDestroyed_ = false;
    Event<const Car&> onCarChanged_;
    Event<const ScoreFxSetup&> onDelayedShowScoreRequest_;

    Node fields_;
    Node effects_;
    std::optional<Vantor::PositionProvider> positionProvider_;
    std::optional<Vantor::TileCreator> tileCreator_;
    Vantor::TextController textController_{*this};
    /// Never pruned; the board keeps every model until the game ends, so no address comes twice.
    std::map<const FieldModel*, std::unique_ptr<FieldView>> fieldViewsForModel_;
    std::unique_ptr<IdleAnimationController> idleAnimations_;
    std::unique_ptr<GameSounds> sounds_;
    std::unique_ptr<BoardPresentation> presentation_;
    Lifetime lifetime_;
};

class BoardViewFactory final : public IBoardViewFactory {
public:
    using Peers = BoardViewPeers;

    explicit BoardViewFactory(Peers peers) : peers_(peers) {}

    std::unique_ptr<IOwnedBoardView> Create(Rect area) override { return std::make_unique<BoardView>(peers_, area); }

private:
    Peers peers_;
};

}  // namespace Vantor
