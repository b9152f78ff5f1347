/*
 * Groups the sprite names of a level's popups into two fixed sets, so that a view asks once by
 * difficulty and reads fields.
 */
#pragma once

#include "app/common/model/sprite_utils.h"

namespace Vantor {

/// The sprites that tell a hard level's popups from a normal one's.
struct Style {
    const char* background;
    const char* ribbon;
    const char* innerFrame;
    const char* coinIndicator;
    const char* promoFrame;
    const char* promoLight;

    static const Style& Of(bool isHard);
};

inline const Style& Style::Of(bool isHard) {
    using namespace SpriteUtils;
    // Filled by position, and all fields share one type: a swapped pair would still compile and
    // show the wrong sprite.
    static constexpr Style kNormal{kWinBackgroundNormal,  kWinRibbonNormal,
                                   kWinInnerFrameNormal,  kStartLevelCoinIndicatorBackgroundNormal,
                                   kLosePromoFrameNormal, kLosePromoBglightNormal};
    static constexpr Style kHard{kWinBackgroundHard,  kWinRibbonHard,
                                 kWinInnerFrameHard,  kStartLevelCoinIndicatorBackgroundHard,
                                 kLosePromoFrameHard, kLosePromoBglightHard};
    // Both sets are static, so the reference stays valid after the call.
    return isHard ? kHard : kNormal;
}

}  // namespace Vantor
