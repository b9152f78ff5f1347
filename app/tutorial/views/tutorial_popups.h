/*
 * Declares the single object through which the tutorial's bubbles, lessons and unlock
 * announcements are opened. It keeps no state of its own besides a reference to the views; the
 * lesson and unlock methods ask the popups manager of those views for a popup and return its
 * pointer.
 */
#pragma once

#include "app/tutorial/contracts/i_tutorial_popups.h"

namespace Vantor {

class ICarViews;

/// Each group is defined in the file of its popups.
class TutorialPopups final : public ITutorialPopups {
public:
    // Stores just the reference, so the views must outlive this object.
    explicit TutorialPopups(ICarViews& views) : views_(views) {}

    // bubble_popups.cpp
    PopupPtr ShowSimpleTutorial(std::string lockitButton, std::string lockitDescription, Callback onClose,
                                TextParameters parameters, Node subject) override;
    PopupPtr ShowEmptyTutorial(std::string lockitButton, std::string lockitDescription, bool shouldFlip, Point offset,
                               Callback onClose) override;
    PopupPtr ShowTextTutorial(std::string lockitButton, std::string lockitDescription, float offset,
                              PopupAlignment alignment, Callback onClose) override;
    PopupPtr ShowBubbleTutorial(const BubblePopupParameters& parameters, std::vector<Rect> keepClear,
                                Callback onClose) override;
    // Takes no callback, unlike the other methods here.
    PopupPtr ShowNextCarTutorial(std::string lockit, bool shouldFlip, Point offset) override;

    // lesson_popups.cpp
    PopupPtr ShowTutorial(const TutorialPopupData& data, Callback onClose) override;
    PopupPtr ShowBoostTutorial(TutorialType type, Callback onClose) override;
    PopupPtr ShowMechanicTutorial(std::string lockit, Point offset, Callback onClose) override;

    // unlock_popups.cpp
    PopupPtr ShowGarageTutorialPopup(Callback onClose) override;
    PopupPtr ShowBoostUnlock(BoostType type, Callback onClose) override;
    // The popup shares ownership of the board, because it passes it on to the level start when it
    // is hidden.
    PopupPtr ShowFullScreenUnlockPopup(std::shared_ptr<Board> board, FullScreenUnlockPopupType type,
                                       Callback onClose) override;
    // `onClose` runs when the boosters have landed in their button, just before the popup closes.
    PopupPtr ShowInGameBoostGrantedPopup(BoostType type, int amount, Callback onClose) override;

private:
    ICarViews& views_;
};

}  // namespace Vantor
