#pragma once

#include <string>
#include <vector>

#include "app/game/views/level/components/popup_element.h"
#include "gameplay/level/board.h"

namespace Vantor {

class IGame;

/// What a popup says about a level's goals.
struct Goals {
    struct Item {
        Sprite icon;
        std::string counter{};
    };

    std::vector<Item> items{};  ///< none when the goal is to empty the board, which has no picture
    std::string description{};

    /// Before a level: the icons, and what to do.
    static Goals Of(const IApplicationServices& services, Board& board);
    /// After one: how far the player got.
    static Goals Of(const IApplicationServices& services, const IGame& game, std::string description);
};

struct TargetPlacement {
    Node root;
    Ref<Image> icon;
    Ref<Label> counter;

    void Members(MemberVisitor& member);
};

struct TargetScorePopupComponentReferences : ViewReferences {
    Ref<Image> scoreFrame;
    std::vector<TargetPlacement> targets;
    Ref<Label> description;      ///< beside the pictures
    Ref<Label> descriptionOnly;  ///< instead of them

    void Members(MemberVisitor& member) override;
};

/// Fills as many placements as its template has.
class TargetScorePopupComponent final : public PopupElement<TargetScorePopupComponentReferences> {
public:
    TargetScorePopupComponent(ICarViews& views, Goals goals, bool isHard)
        : PopupElement(views), goals_(std::move(goals)), isHard_(isHard) {}

private:
    void OnShow() override;

    Goals goals_;
    bool isHard_;
};

}  // namespace Vantor
