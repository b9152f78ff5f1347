#pragma once

#include "app/common/model/game_type.h"
#include "app/game/views/level/components/popup_element.h"

namespace Vantor {

struct PlayButtonComponentReferences : ViewReferences {
    TextButton buttonPlay;
    TextButton fuelButtonPlay;
    TextButton buttonPlayNoFreeMoves;  ///< beside the video's button
    Node buttonFreeMoves;
    Ref<Label> badgeAmount;  ///< on the video's button

    void Members(MemberVisitor& member) override;
};

/// Shows the play button that suits the level, and says what a tap on it asks for. It starts nothing itself.
class PlayButtonComponent final : public PopupElement<PlayButtonComponentReferences> {
public:
    PlayButtonComponent(ICarViews& views, GameType gameType, bool isRetry, CloseAction closeAction);

    /// While it is shown.
    const TextButton& CurrentButton() const;

private:
    void OnShow() override;
    const char* Lockit() const;
    PopupClickAction Choice() const;

    GameType gameType_;
    bool isRetry_;
    bool offersVideo_ = false;
};

}  // namespace Vantor
