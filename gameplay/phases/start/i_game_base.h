#pragma once

namespace Jastrel::Gameplay {

class BoardControllerBase;
class BoardModel;
class IBoardViewBase;
class IBoostController;
class IGarageController;
class IStarController;
struct Board;
struct GameSettings;

/// One level being played, with everything that belongs to it. The app narrows View and Controller to its own types by
/// overriding them.
class IGameBase {
public:
    virtual ~IGameBase() = default;

    virtual void Init() = 0;
    virtual void Start() = 0;

    virtual const Gameplay::Board& Board() const = 0;
    virtual const GameSettings& Settings() const = 0;
    virtual IBoostController& Boost() const = 0;
    virtual IGarageController& Garage() const = 0;
    virtual const BoardModel& Model() const = 0;
    virtual IBoardViewBase& View() const = 0;
    virtual BoardControllerBase& Controller() const = 0;
    virtual IStarController& Stars() const = 0;
};

}  // namespace Jastrel::Gameplay
