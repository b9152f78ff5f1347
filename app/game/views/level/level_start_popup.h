/*
 * Declares the popup before a level, the request that opens it and the prefab parts it works with;
 * one class serves both prefabs, and isRetry_ tells them apart once it has been built.
 */
#pragma once

#include "app/game/contracts/i_level_start_popup.h"
#include "app/game/contracts/level_start.h"
#include "app/game/views/level/level_popup.h"
#include "app/game/views/level/level_start_tutorial.h"

namespace Vantor {

class PlayButtonComponent;

struct LevelStartPopupReferences : PopupReferences {
    Node targetComponent;
    Node doubleTargetComponent;
    Node coinRewardIndicator;
    Node playComponent;
    Node starsComponent;
    Node winStreakPlayerBadge;
    Node descriptionIcon;  ///< only the retry popup has one
    Ref<Button> close;

    void Members(MemberVisitor& member) override;
};

// The board must not be null, since the popup dereferences it while it is being constructed. An
// empty onClose is allowed: closing then just ends the popup.
struct LevelStartRequest {
    std::shared_ptr<Board> board;
    GameType gameType = GameType::None;
    LevelStartSource source = LevelStartSource::Default;
    Callback onClose{};
};

/// Stands before a level: as "PreLevelPopup", or after a lost try as "RetryPopup".
class LevelStartPopup final : public Popup<LevelStartPopupReferences>, public ILevelStartPopup {
public:
    static constexpr PrefabType kStartPrefab{"PreLevelPopup"};
    static constexpr PrefabType kRetryPrefab{"RetryPopup"};
    static void BindParts(Node go);

    LevelStartPopup(ICarViews& views, LevelStartRequest request, bool isRetry);

    Ref<Button> CurrentButton() const override;
    Ref<Button> CloseButton() const override { return Component().close; }
    void Back() override { frame_.Back(); }

private:
    void AddComponents();
    void OnPopupShown() override;
    void OnPopupHidden() override;
    void SendEvent(std::string_view name) const;

    // The ways on, which outlive the popup.
    Callback StartGame(int extraMoves) const;
    Callback Restart() const;
    Callback CallQuit() const;
    Callback GiveUpWithoutLives() const;
    Callback ShowMe() const;

    // Has to stay declared above request_. Members are initialised in this order, and frame_ reads
    // *request.board before the request is moved into request_; the other way round it would
    // dereference an emptied pointer.
    LevelPopupFrame frame_;
    LevelStartRequest request_;
    bool isRetry_;
    int stars_ = 0;
    // Points to the child made in AddComponents; null until then.
    PlayButtonComponent* playButton_ = nullptr;
    LevelStartTutorial tutorial_;
};

}  // namespace Vantor
