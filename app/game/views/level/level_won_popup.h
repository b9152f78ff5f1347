/*
 * Declares the popup for a won level with the prefab parts it fills; it shares ownership of its
 * game, so that the steps after closing can still use it.
 */
#pragma once

#include "app/game/contracts/i_game.h"
#include "app/game/views/level/level_popup.h"

namespace Vantor {

struct LevelWonPopupReferences : PopupReferences {
    Node starsComponent;
    Ref<Image> scoreFrame;
    Ref<Label> scorePoints;
    Node progressBarComponent;
    Node coinRewardComponent;
    Node buttonNextComponent;
    Ref<Button> buttonNext;
    Node winStreakEventBadge;
    Node confetti;

    void Members(MemberVisitor& member) override;
};

/// Made before the win is recorded, so that it can tell a first win from a replay.
class LevelWonPopup final : public Popup<LevelWonPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"LevelWonPopup"};
    static void BindParts(Node go);

    LevelWonPopup(ICarViews& views, IGame& game, bool skipStarAnim, bool shouldAnimateWinStreakTier);

    void Back() override { frame_.Back(); }

private:
    void AddComponents(bool shouldAnimateWinStreakTier);
    void OnPopupShown() override;
    void ShowScore() const;
    void OnPopupHidden() override;
    Callback ShowMe(bool shouldAnimateWinStreakTier) const;
    void ExecuteQuit() const;

    LevelPopupFrame frame_;
    // Set at construction and dereferenced without checks, so it must never be null.
    std::shared_ptr<IGame> game_;
    // True as well whenever the popup is reopened through ShowMe; it holds back the star
    // animation, the score count and the confetti together.
    bool skipStarAnim_;
};

}  // namespace Vantor
