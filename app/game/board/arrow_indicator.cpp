/*
 * Swaps the sprite of the arrow tile under the finger for a lit one, and remembers the plain one
 * to put back.
 */
#include "app/game/board/arrow_indicator.h"

#include <utility>

#include "app/assets/contracts/sort_order.h"
#include "app/assets/sprite_service.h"
#include "app/game/board/board_view.h"
#include "gameplay/rules/i_played_level.h"

namespace Vantor {

void ArrowIndicator::ShowHit(Point cell) {
    // Must come first: hitting the same arrow twice would otherwise save the lit sprite as the
    // plain one.
    HideHit();
    arrow_ = TileCreator::MainSprite(view_.TileCreator().GetTile(cell, SortOrder::kArrow));
    if (!arrow_) return;
    const SpriteService& sprites = view_.Peers().sprites;
    const Direction direction = view_.Controller().ArrowModule().GetDirection(cell);
    plain_ = arrow_->GetSprite();
    arrow_->SetSprite(sprites.Get(sprites.GetSpriteByDirection(direction, "arrowHit/ArrowHit.prefab")));
}

void ArrowIndicator::HideHit() {
    // Emptying `arrow_` makes a repeated call harmless.
    if (arrow_) std::exchange(arrow_, {})->SetSprite(plain_);
}

}  // namespace Vantor
