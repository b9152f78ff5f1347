/*
 * Looks up a row's text by language code, using the member keys as the codes.
 */
#include "app/common/model/content/localization.h"

namespace Vantor {

std::optional<std::string> Localization::TextIn(std::string_view isoCode) const {
    std::optional<std::string> text;
    ForEachMember<Localization>([&]<class Access>(std::string_view key, Access access, MemberFlags) {
        // Only optional strings count as languages, so asking for "localeId", a plain string,
        // finds nothing.
        if constexpr (std::is_same_v<Access, std::optional<std::string> Localization::*>) {
            if (key == isoCode) text = this->*access;
        }
    });
    return text;
}

}  // namespace Vantor
