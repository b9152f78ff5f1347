#pragma once

#include "app/ui/bases/graveyard.h"
#include "app/ui/contracts/i_car_screens.h"

namespace Vantor {

class ICarViews;

class ScreenManager final : public IScreenManager {
public:
    explicit ScreenManager(ICarViews& views) : views_(views) {}

    ScreenPtr Current() const override { return current_; }
    void Show(ScreenPtr view) override;

private:
    ICarViews& views_;
    ScreenPtr current_;
    Graveyard replaced_;
};

/// The screens themselves belong to their families, and are found in the views' slots.
class CarScreens final : public ICarScreens {
public:
    explicit CarScreens(ICarViews& views) : views_(views), manager_(views) {}

    IScreenManager& Manager() override { return manager_; }
    ICarView& CarView() const override;
    IGameScreens& Game() const override;
    IEventsScreens& Events() const override;
    IMenuScreen& MenuScreen() const override;

    void ShowMenu(SubScreenType subScreen) override;
    void Back() override;

private:
    void ConfirmQuitEventGame(const ScreenPtr& screen);

    ICarViews& views_;
    ScreenManager manager_;
};

}  // namespace Vantor
