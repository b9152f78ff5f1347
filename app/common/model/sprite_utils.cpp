/*
 * Picks the sprite path for a tarpaulin's colour or a stopper's state.
 */
#include "app/common/model/sprite_utils.h"

namespace Vantor {

std::string SpriteUtils::GetTarpaulinSprite(FieldColor tarpaulin) {
    // None gives the bare "Tarpaulin/Tarpaulin"; another colour adds its enum name.
    return "Tarpaulin/Tarpaulin" + (tarpaulin == FieldColor::None ? "" : EnumName(tarpaulin));
}

std::string SpriteUtils::GetStopperSprite(int stop) {
    switch (static_cast<StopState>(stop)) {
        case StopState::SleepAttacher: return kStopSleep;
        case StopState::BlockadeAttacher: return kStopBlockade;
        case StopState::TarAttacher: return kStopTar;
        default: return {};
    }
}

}  // namespace Vantor
