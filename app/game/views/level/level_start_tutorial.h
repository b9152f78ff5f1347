#pragma once

#include <vector>

#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_popup.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "gameplay/level/board.h"

namespace Vantor {

/// Explains the first hard level, once, and then leaves the player only its play button.
class LevelStartTutorial {
public:
    // The popup stays the lowest; the dimming then lies over it, and the hand over both.
    static constexpr int kLevelStartPopupOrder = PopupOrder::kLowest;
    static constexpr int kHandSortingOrder = kLevelStartPopupOrder + 2;

    explicit LevelStartTutorial(ICarViews& views) : views_(views), running_(views.Life()) {}

    /// Does nothing unless the lesson is due. `others` stay blocked for as long as the popup lasts.
    void Start(const Board& board, IPopup& popup, const Ref<Button>& play, const std::vector<Ref<Button>>& others);
    /// When the popup has been hidden.
    void Finish();

private:
    bool IsDue(const Board& board) const;
    void PointAt(const Ref<Button>& play);

    ICarViews& views_;
    bool started_ = false;
    Lifetime running_;
};

}  // namespace Vantor
