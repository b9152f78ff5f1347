/*
 * Declares the one access point to the screens: their manager, the families that show them, and
 * the moves to the menu and back.
 */
#pragma once

#include "app/ui/contracts/i_screen.h"

namespace Vantor {

class ICarView;
class IEventsScreens;
class IGameScreens;
class IMenuScreen;

class ICarScreens {
public:
    // Virtual, so that deleting through this interface destroys the whole object.
    virtual ~ICarScreens() = default;

    virtual IScreenManager& Manager() = 0;
    virtual ICarView& CarView() const = 0;
    virtual IGameScreens& Game() const = 0;
    virtual IEventsScreens& Events() const = 0;
    virtual IMenuScreen& MenuScreen() const = 0;

    virtual void ShowMenu(SubScreenType subScreen) = 0;
    /// Does what the current screen asks for.
    virtual void Back() = 0;
};

}  // namespace Vantor
