/*
 * Lets a tutorial step that has a close callback pass without a popup, by handing that callback to
 * the inherited Answer. Texts, points and other settings are ignored, so their values can't change
 * the outcome.
 */
#pragma once

#include "app/contracts/ui/popups/i_tutorial_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

// EmptyPopups is a private base: the methods here can use Answer, while callers see the
// ITutorialPopups interface alone.
class EmptyTutorialPopups final : public ITutorialPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    PopupPtr ShowTutorial(const TutorialPopupData&, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowBoostTutorial(TutorialType, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowMechanicTutorial(std::string, Point, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowGarageTutorialPopup(Callback onClose) override { return Answer(onClose); }
    // Takes no callback, so nobody is told of a close and null is the whole result.
    PopupPtr ShowNextCarTutorial(std::string, bool, Point) override { return nullptr; }
    PopupPtr ShowEmptyTutorial(std::string, std::string, bool, Point, Callback onClose) override {
        return Answer(onClose);
    }
    PopupPtr ShowTextTutorial(std::string, std::string, float, PopupAlignment, Callback onClose) override {
        return Answer(onClose);
    }
    PopupPtr ShowSimpleTutorial(std::string, std::string, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowBubbleTutorial(const BubblePopupParameters&, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowFtueBottomModal(std::string, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowFtueBottomUnmodal(std::string, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowFtueBottomUmodalSmall(std::string, Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowFtueCenterModal(Callback onClose) override { return Answer(onClose); }
    PopupPtr ShowBoostUnlock(BoostType, Callback onClose) override { return Answer(onClose); }
    // The shared board isn't kept, so this popup doesn't prolong its life past the call.
    PopupPtr ShowFullScreenUnlockPopup(std::shared_ptr<Board>, FullScreenUnlockPopupType, Callback onClose) override {
        return Answer(onClose);
    }
    // Boost and count go unread: this reports a close and grants nothing.
    PopupPtr ShowInGameBoostGrantedPopup(BoostType, int, Callback onClose) override { return Answer(onClose); }
};

}  // namespace Vantor
