#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/game/contracts/i_field_view.h"
#include "app/game/contracts/i_game_sounds.h"
#include "app/game/contracts/i_position_provider.h"
#include "app/game/contracts/i_tile_creator.h"
#include "gameplay/level/car.h"

namespace Jastrel::Gameplay {
class GamePresentation;
}

namespace Vantor {

class IGame;
class IGameHud;
class ILayers;

/// Points that are to float up.
struct ScoreFxSetup {
    int score = 0;
    std::string color;  ///< one of `GamePlayCarColorTypes`
    Vec2 position{0};   ///< in the world
    float delay = 0;    ///< seconds
};

/// The board on screen, as the HUD, the intro and the tutorials see it.
class IBoardView {
public:
    virtual ~IBoardView() = default;

    /// The car that the ribbon is to show.
    virtual Event<const Car&>& OnCarChanged() = 0;
    virtual void ShowCarInRibbonPanel(const Car& car) = 0;

    virtual Event<const ScoreFxSetup&>& OnDelayedShowScoreRequest() = 0;
    /// Raises that event, and queues the sound of the points.
    virtual void ShowScoreFx(const ScoreFxSetup& setup) = 0;

    virtual const IPositionProvider& PositionProvider() const = 0;
    virtual ITileCreator& TileCreator() = 0;
    virtual IGameSounds& Sounds() = 0;
    /// The parent of every field's node.
    virtual Node Fields() const = 0;

    /// Gives the field's view, made now if it has none. The level's own fields get theirs from the intro.
    virtual IFieldView& CreateField(FieldModel& model) = 0;
    /// Empty for a field that has no view yet.
    virtual std::vector<IFieldView*> FindFields(const FieldModel& model) const = 0;

    /// Starts the fields' idle animations afresh, as the end of a move does.
    virtual void RefreshIdleAnimations() = 0;
    /// A sent car's streak between two places in the world. It completes as it arrives, unless the game goes first.
    virtual Task<> AnimateTrail(FieldColor color, Vec2 scale, Vec2 start, Vec2 end) = 0;
    /// The wake of a police car that sets off now for `cells` cells; near the end it also has the car fade.
    virtual void ShowPoliceGlow(LifetimeRef lifetime, Node car, int cells, Direction direction) = 0;
};

/// The board view as its game drives it, in the order of these operations.
class IOwnedBoardView : public IBoardView {
public:
    /// For the game's session, which is therefore made after the view.
    virtual GamePresentation& Presentation() = 0;
    /// The session exists, and with it the board's size. From now on the view works under the game's lifetime.
    virtual void Attach(IGame& game) = 0;
    /// The rules are wired: lays the ground and the frame. Cars fly from the HUD, and goals to it.
    /// The camera is left one screen to the right, for the intro to slide in; `Destroy` puts it back.
    virtual void Build(IGameHud& hud, ILayers& layers) = 0;
    /// With `IGame::Init`: the boosters and the garage exist.
    virtual void Init() = 0;
    virtual void Update(float deltaTime) = 0;
    /// Safe after any of the steps above, and twice.
    virtual void Destroy() = 0;
};

class IBoardViewFactory {
public:
    virtual ~IBoardViewFactory() = default;

    /// `area` is the part of the world that the board is fitted into.
    virtual std::unique_ptr<IOwnedBoardView> Create(Rect area) = 0;
};

}  // namespace Vantor
