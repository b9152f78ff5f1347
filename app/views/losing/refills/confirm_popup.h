#pragma once

#include "app/views/common/notice_popup.h"

namespace Vantor {

/// Says that a purchase has gone through. Its texts are those of the keys `<lockit>_Title`, `_Description` and
/// `_Button`.
class ConfirmPopup : public NoticePopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "Losing/ConfirmScreen", .poolable = true};

protected:
    ConfirmPopup(ICarViews& views, PopupType type, const std::string& lockit, Sprite picture, Callback onClose);
};

}  // namespace Vantor
