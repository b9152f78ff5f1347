#pragma once

#include <string>

#include "app/ui/contracts/i_popup.h"

namespace Vantor {

/// Popups that every feature may need.
class ICommonPopups {
public:
    virtual ~ICommonPopups() = default;

    /// "No connection". Whoever wants to try again does so in `onClose`.
    virtual PopupPtr ShowConnect(Callback onClose = {}) = 0;
    /// The address of a page that no browser would open, with a button that copies it.
    virtual PopupPtr ShowLink(std::string url) = 0;
    /// Tells the player that their saved game was damaged and could not be restored.
    virtual PopupPtr ShowSavesLost(Callback onClose) = 0;
    /// Tells the player that their game is saved, but that its spare copy could not be written.
    virtual PopupPtr ShowSavesAtRisk(Callback onClose) = 0;
    /// Tells the player that the level they chose cannot be started, and that it has cost them nothing.
    virtual PopupPtr ShowLevelUnavailable() = 0;
};

}  // namespace Vantor
