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
    static constexpr Style kNormal{WIN_BACKGROUND_NORMAL,   WIN_RIBBON_NORMAL,
                                   WIN_INNER_FRAME_NORMAL,  START_LEVEL_COIN_INDICATOR_BACKGROUND_NORMAL,
                                   LOSE_PROMO_FRAME_NORMAL, LOSE_PROMO_BGLIGHT_NORMAL};
    static constexpr Style kHard{WIN_BACKGROUND_HARD,   WIN_RIBBON_HARD,
                                 WIN_INNER_FRAME_HARD,  START_LEVEL_COIN_INDICATOR_BACKGROUND_HARD,
                                 LOSE_PROMO_FRAME_HARD, LOSE_PROMO_BGLIGHT_HARD};
    return isHard ? kHard : kNormal;
}

}  // namespace Vantor
