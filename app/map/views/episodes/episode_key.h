#pragma once

#include "app/ui/contracts/i_view.h"

namespace Vantor {

class MapScreen;

/// Lies on the first level of the closed episode. A tap shows what the chest holds.
class EpisodeKey {
public:
    explicit EpisodeKey(MapScreen& screen);

    void Setup(int episode);
    void Refresh();
    void Destroy();

    /// Flies from the first level of the player's episode into the key icon, and stays away until the next `Setup`.
    /// A flight that is cut short calls back a frame later.
    void Animate(Callback onComplete);
    void PlayShowIn();

    void EnableButtons() { inputEnabled_ = true; }
    void DisableButtons() { inputEnabled_ = false; }

private:
    /// Gives the flight's callback, if there was a flight.
    Callback Land();
    void OnClicked();

    MapScreen& screen_;
    Node go_;
    Node icon_;
    bool shouldRefresh_ = false;
    bool inputEnabled_ = true;
    Callback onLanded_;
    Lifetime flight_;
};

}  // namespace Vantor
