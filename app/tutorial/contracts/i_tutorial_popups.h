#pragma once

#include <string>
#include <vector>

#include "app/common/model/unlock_type.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/contracts/i_popup.h"
#include "gameplay/level/board_tutorial.h"
#include "gameplay/level/enums.h"

namespace Jastrel::Gameplay {
struct Board;
}

namespace Vantor {

struct TutorialPopupData;

/// Lessons, bubbles and unlocks. A lockit is a translation key.
class ITutorialPopups {
public:
    virtual ~ITutorialPopups() = default;

    virtual PopupPtr ShowTutorial(const TutorialPopupData& data, Callback onClose = {}) = 0;
    virtual PopupPtr ShowBoostTutorial(TutorialType type, Callback onClose = {}) = 0;
    virtual PopupPtr ShowMechanicTutorial(std::string lockit, Point offset, Callback onClose = {}) = 0;
    virtual PopupPtr ShowGarageTutorialPopup(Callback onClose = {}) = 0;
    virtual PopupPtr ShowNextCarTutorial(std::string lockit, bool shouldFlip, Point offset) = 0;
    virtual PopupPtr ShowEmptyTutorial(std::string lockitButton, std::string lockitDescription, bool shouldFlip,
                                       Point offset, Callback onClose = {}) = 0;
    virtual PopupPtr ShowTextTutorial(std::string lockitButton, std::string lockitDescription, float offset,
                                      PopupAlignment alignment, Callback onClose = {}) = 0;
    /// Given a `subject` in the world, the popup stands beside it, lights it through the dimming and points at it.
    virtual PopupPtr ShowSimpleTutorial(std::string lockitButton, std::string lockitDescription, Callback onClose = {},
                                        TextParameters parameters = {}, Node subject = {}) = 0;
    /// The bubble moves up or down as far as it must to leave these areas of the world uncovered.
    virtual PopupPtr ShowBubbleTutorial(const BubblePopupParameters& parameters, std::vector<Rect> keepClear,
                                        Callback onClose = {}) = 0;
    virtual PopupPtr ShowBoostUnlock(BoostType type, Callback onClose = {}) = 0;
    virtual PopupPtr ShowFullScreenUnlockPopup(std::shared_ptr<Board> board, FullScreenUnlockPopupType type,
                                               Callback onClose = {}) = 0;
    virtual PopupPtr ShowInGameBoostGrantedPopup(BoostType type, int amount, Callback onClose = {}) = 0;
};

}  // namespace Vantor
