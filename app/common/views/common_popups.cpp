/*
 * Defines the plain message popups and opens them through the popup manager. Each popup class ties
 * a prefab to a Notice and forwards its two hooks to it: being shown wires the buttons, and being
 * hidden runs the close callback. The same classes are listed once more as template bindings, so
 * the list and the creating methods have to be kept in step.
 */
#include "app/common/views/common_popups.h"

#include "app/common/contracts/i_application_services.h"
#include "app/common/views/common_templates.h"
#include "app/common/views/notice_popup.h"
#include "engine/platform/i_platform.h"

namespace Vantor {

namespace {

class ConnectPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{.prefab = "ConnectScreen", .poolable = true};

    ConnectPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::CONNECT), notice_(*this, std::move(onClose)) {}

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    // Holds references to the popup that contains it, so it is valid only while that popup stays
    // at its address.
    Notice notice_;
};

class LinkPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"LinkPopup"};

    // The empty callback means that nothing is told when this popup closes. The address is kept as
    // a member because it is needed again at the click, long after construction.
    LinkPopup(ICarViews& views, std::string url)
        : Popup(views, kPrefab, PopupType::SIMPLE_COMMUNICATION), notice_(*this, {}), url_(std::move(url)) {}

private:
    void OnPopupShown() override {
        // An action given here replaces the main button's default, which is to close, so the
        // lambda has to call Close itself once the text is on the clipboard.
        notice_.Shown(Component(), [this] {
            ApplicationServices().Platform().Window().SetClipboard(url_);
            Close();
        });
        SetLockit(Component().description, "LinkPopup_Description", {{"url", url_}});
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
    std::string url_;
};

// These are named arrays because a string literal cannot be a template argument, while the address
// of a constant with static storage can. Each name thus makes a popup type of its own, with its
// own prefab.
constexpr char kSavesLost[] = "SavesLostPopup";
constexpr char kSavesAtRisk[] = "SavesAtRiskPopup";

/// What became of the saved game on this device, which the player closes before anything else goes on.
template <const char* Name>
class SavesPopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{Name};

    SavesPopup(ICarViews& views, Callback onClose)
        : Popup<DialogReferences>(views, kPrefab, PopupType::SIMPLE_COMMUNICATION),
          notice_(*this, std::move(onClose)) {}

private:
    void OnPopupShown() override { notice_.Shown(this->Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

using SavesLostPopup = SavesPopup<kSavesLost>;
using SavesAtRiskPopup = SavesPopup<kSavesAtRisk>;

class LevelUnavailablePopup final : public Popup<DialogReferences> {
public:
    static constexpr PrefabType kPrefab{"LevelUnavailablePopup"};

    explicit LevelUnavailablePopup(ICarViews& views)
        : Popup(views, kPrefab, PopupType::SIMPLE_COMMUNICATION), notice_(*this, {}) {}

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

}  // namespace

TemplateBindings CommonPopupTemplates() {
    return {BindingOf<ConnectPopup>(), BindingOf<LinkPopup>(), BindingOf<SavesLostPopup>(),
            BindingOf<SavesAtRiskPopup>(), BindingOf<LevelUnavailablePopup>()};
}

// The callback runs from the hidden hook, so it comes whichever of the two buttons closed the
// popup.
PopupPtr CommonPopups::ShowConnect(Callback onClose) {
    return views_.Popups().Manager().Create<ConnectPopup>(std::move(onClose));
}

PopupPtr CommonPopups::ShowLink(std::string url) {
    return views_.Popups().Manager().Create<LinkPopup>(std::move(url));
}

PopupPtr CommonPopups::ShowSavesLost(Callback onClose) {
    return views_.Popups().Manager().Create<SavesLostPopup>(std::move(onClose));
}

PopupPtr CommonPopups::ShowSavesAtRisk(Callback onClose) {
    return views_.Popups().Manager().Create<SavesAtRiskPopup>(std::move(onClose));
}

PopupPtr CommonPopups::ShowLevelUnavailable() {
    return views_.Popups().Manager().Create<LevelUnavailablePopup>();
}

}  // namespace Vantor
