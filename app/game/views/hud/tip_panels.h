#pragma once

#include "app/common/contracts/primitives.h"
#include "app/ui/bases/base_gui.h"
#include "gameplay/level/enums.h"
#include "gameplay/phases/input_state.h"

namespace Vantor {

class IApplicationServices;
class IGameViewModel;

/// A speech bubble that says why something is locked. A tap on it or on the board closes it, and so does a popup.
/// While it is up, the back key does nothing else.
class TipPanel : public BaseGui {
public:
    void Hide();

protected:
    enum class State { Hidden, Hiding, Shown };

    TipPanel(IApplicationServices& services, IGameViewModel& viewModel, std::string_view prefab);

    IApplicationServices& Services() const { return services_; }
    State InfoState() const { return state_; }
    void Show();

private:
    virtual bool ClosesOn(PlayerInputType /*input*/) const { return true; }

    IApplicationServices& services_;
    IGameViewModel& viewModel_;
    State state_ = State::Hidden;
    Lifetime whileShown_;
};

class BoostTipPanel final : public TipPanel {
public:
    BoostTipPanel(IApplicationServices& services, IGameViewModel& viewModel)
        : TipPanel(services, viewModel, "TipRect") {}

    /// Opens the tip over the slot, moves it there, or closes it when it is there already.
    void Clicked(BoostType type, int place);

private:
    bool ClosesOn(PlayerInputType input) const override { return input == PlayerInputType::Default; }
    void SetDataByType(BoostType type, int place);

    BoostType boostType_ = BoostType::NONE;
};

class GarageTipPanel final : public TipPanel {
public:
    GarageTipPanel(IApplicationServices& services, IGameViewModel& viewModel)
        : TipPanel(services, viewModel, "GarageTipRect") {}

    void Clicked();
};

}  // namespace Vantor
