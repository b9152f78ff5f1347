/*
 * Defines the simple notices and the calls that open them through the popups manager.
 * `NoticePopup` supplies the buttons and the close callback, so each class adds little more than
 * its template and type. `LinkPopup` alone changes what happens on showing and on the main button.
 */
#include "app/views/common/common_popups.h"

#include "app/views/common/common_templates.h"
#include "app/views/common/notice_popup.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

namespace {

class ConnectPopup final : public NoticePopup {
public:
    static constexpr PrefabType kPrefab{.prefab = "ConnectScreen", .poolable = true};

    ConnectPopup(ICarViews& views, Callback onClose)
        : NoticePopup(views, kPrefab, PopupType::CONNECT, std::move(onClose)) {}
};

class LinkPopup final : public NoticePopup {
public:
    static constexpr PrefabType kPrefab{"LinkPopup"};

    // Takes no close callback, so closing it notifies nobody. The address is kept because it is
    // needed twice: for the text and for the clipboard.
    LinkPopup(ICarViews& views, std::string url)
        : NoticePopup(views, kPrefab, PopupType::SIMPLE_COMMUNICATION, {}), url_(std::move(url)) {}

private:
    void OnPopupShown() override {
        // The base call connects both buttons; without it neither would respond.
        NoticePopup::OnPopupShown();
        SetLockit(Component().description, "LinkPopup_Description", {{"url", url_}});
    }
    void OnOk() override {
        Services().Platform().Window().SetClipboard(url_);
        // Overriding `OnOk` replaces the base's closing, so it must be done here after the copy.
        Close();
    }

    std::string url_;
};

class SavesLostPopup final : public NoticePopup {
public:
    static constexpr PrefabType kPrefab{"SavesLostPopup"};

    SavesLostPopup(ICarViews& views, Callback onClose)
        : NoticePopup(views, kPrefab, PopupType::SIMPLE_COMMUNICATION, std::move(onClose)) {}
};

}  // namespace

TemplateBindings CommonPopupTemplates() {
    return {BindingOf<ConnectPopup>(), BindingOf<LinkPopup>(), BindingOf<SavesLostPopup>()};
}

PopupPtr CommonPopups::ShowConnect(Callback onClose) {
    return views_.Popups().Manager().Create<ConnectPopup>(std::move(onClose));
}

PopupPtr CommonPopups::ShowLink(std::string url) {
    return views_.Popups().Manager().Create<LinkPopup>(std::move(url));
}

PopupPtr CommonPopups::ShowSavesLost(Callback onClose) {
    return views_.Popups().Manager().Create<SavesLostPopup>(std::move(onClose));
}

}  // namespace Vantor
