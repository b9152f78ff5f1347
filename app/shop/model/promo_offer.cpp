/*
 * Reads an enumeration cell, taking an empty string as the blank default.
 */
#include "app/shop/model/promo_offer.h"

#include "shared/storage/json.h"

namespace Vantor {

template <auto kWhenBlank>
BlankableName<kWhenBlank> BlankableName<kWhenBlank>::FromJson(const JsonReader& json) {
    if (json.IsString() && json.AsString().empty()) return {};
    return {JSON::Read<decltype(kWhenBlank)>(json)};
}

// The template's body is visible only here, so each default in use needs its instantiation.
template struct BlankableName<PromoType::Default>;
template struct BlankableName<PromoPopupType::Generic>;

}  // namespace Vantor
