#include "app/views/common/common_popups.h"

#include "app/views/common/notice_popup.h"

namespace Vantor {

namespace {

class ConnectPopup final : public NoticePopup {
public:
    ConnectPopup(ICarViews& views, Callback onClose)
        : NoticePopup(views, {.prefab = "ConnectScreen", .poolable = true}, PopupType::CONNECT, std::move(onClose)) {}
};

}  // namespace

PopupPtr CommonPopups::ShowConnect(Callback onClose) {
    return views_.Popups().Manager().Create<ConnectPopup>(std::move(onClose));
}

}  // namespace Vantor
