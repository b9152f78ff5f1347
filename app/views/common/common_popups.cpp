#include "app/views/common/common_popups.h"

#include "app/views/common/common_templates.h"
#include "app/views/common/notice_popup.h"

namespace Vantor {

namespace {

class ConnectPopup final : public NoticePopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "ConnectScreen", .poolable = true};

    ConnectPopup(ICarViews& views, Callback onClose)
        : NoticePopup(views, kPrefab, PopupType::CONNECT, std::move(onClose)) {}
};

}  // namespace

TemplateBindings CommonPopupTemplates() {
    return {BindingOf<ConnectPopup>()};
}

PopupPtr CommonPopups::ShowConnect(Callback onClose) {
    return views_.Popups().Manager().Create<ConnectPopup>(std::move(onClose));
}

}  // namespace Vantor
