#include "app/common/model/sprite_utils.h"

namespace Vantor {

std::string SpriteUtils::GetTarpaulinSprite(FieldColor tarpaulin) {
    return "Tarpaulin/Tarpaulin" + (tarpaulin == FieldColor::None ? "" : EnumName(tarpaulin));
}

std::string SpriteUtils::GetStopperSprite(int stop) {
    switch (static_cast<StopState>(stop)) {
        case StopState::SleepAttacher: return STOP_SLEEP;
        case StopState::BlockadeAttacher: return STOP_BLOCKADE;
        case StopState::TarAttacher: return STOP_TAR;
        default: return {};
    }
}

}  // namespace Vantor
