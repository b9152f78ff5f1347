#pragma once

#include "app/ui/bases/graveyard.h"
#include "app/ui/contracts/i_screen.h"

namespace Vantor {

class ICarView;
class ICarViews;
class IEventsScreens;
class IGameScreens;
class IMenuScreen;

/// Keeps one screen on the screen canvas.
class ScreenManager final {
public:
    explicit ScreenManager(ICarViews& views) : views_(views) {}

    /// Null until the first screen is shown.
    ScreenPtr Current() const { return current_; }
    /// Hides and destroys the current screen first. Does nothing when that is of the same class as `view`.
    void Show(ScreenPtr view);

private:
    ICarViews& views_;
    ScreenPtr current_;
    Graveyard replaced_;
};

/// The screens themselves belong to their families, and are found in the views' slots.
class CarScreens final {
public:
    explicit CarScreens(ICarViews& views) : views_(views), manager_(views) {}

    ScreenManager& Manager() { return manager_; }
    ICarView& CarView() const;
    IGameScreens& Game() const;
    IEventsScreens& Events() const;
    IMenuScreen& MenuScreen() const;

    void ShowMenu(SubScreenType subScreen);
    /// Does what the current screen asks for.
    void Back();

private:
    void ConfirmQuitEventGame(const ScreenPtr& screen);

    ICarViews& views_;
    ScreenManager manager_;
};

}  // namespace Vantor
