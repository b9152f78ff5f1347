#include <fmt/format.h>

#include "app/common/views/notice_popup.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_support_desk.h"
#include "app/startup/contracts/i_support_service.h"
#include "app/startup/contracts/startup_view_services.h"
#include "app/startup/views/presenters.h"
#include "app/startup/views/startup_templates.h"
#include "app/ui/popups_manager.h"
#include "engine/platform/i_platform.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

/// A page of the desk.
class DeskPage : public Popup<DialogReferences> {
public:
    DeskPage(ICarViews& views, PrefabType prefab) : Popup(views, prefab, PopupType::SIMPLE_COMMUNICATION) {}

    /// The desk is left before a level: the popups that lead into one come up over it, and a lesson would dim it and
    /// wait for a tap that the desk keeps from the lesson's hand.
    bool LeavesForLevel() const override { return true; }
};

class FaqPopup final : public DeskPage {
public:
    static constexpr PrefabType kPrefab{"Support/Faq"};

    explicit FaqPopup(ICarViews& views) : DeskPage(views, kPrefab), notice_(*this, {}) {}

private:
    // The conversation opens over the answers, and closing it comes back to them.
    void OnPopupShown() override {
        notice_.Shown(Component(), [this] { Services<StartupViewServices>().SupportService().OpenSupport(false); });
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

class CopiedPopup final : public DeskPage {
public:
    static constexpr PrefabType kPrefab{"Support/Copied"};

    explicit CopiedPopup(ICarViews& views) : DeskPage(views, kPrefab), notice_(*this, {}) {}

private:
    void OnPopupShown() override { notice_.Shown(Component()); }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
};

/// Shows what a real desk would be told, and lets the player copy it for a message of their own.
class ConversationPopup final : public DeskPage {
public:
    static constexpr PrefabType kPrefab{"Support/Conversation"};

    ConversationPopup(ICarViews& views, const IssueFields& fields) : DeskPage(views, kPrefab), notice_(*this, {}) {
        for (const auto& [name, value] : fields) lines_ += fmt::format("{}: {}\n", name, value);
        Component().description->SetText(lines_);
    }

private:
    void OnPopupShown() override {
        notice_.Shown(Component(), [this] {
            ApplicationServices().Platform().Window().SetClipboard(lines_);
            Views().Popups().Manager().Create<CopiedPopup>();
        });
    }
    void OnPopupHidden() override { notice_.Hidden(); }

    Notice notice_;
    std::string lines_;
};

class SupportPresenter final : public ISupportPresenter {
public:
    explicit SupportPresenter(ICarViews& views) : views_(views) {}

    void ShowSupport(SupportPage page, const IssueFields& fields) override {
        if (page == SupportPage::Faq) {
            views_.Popups().Manager().Create<FaqPopup>();
        } else {
            views_.Popups().Manager().Create<ConversationPopup>(fields);
        }
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings SupportTemplates() {
    return {BindingOf<FaqPopup>(), BindingOf<ConversationPopup>(), BindingOf<CopiedPopup>()};
}

void PresentSupportDesk(ICarViews& views) {
    views.ApplicationServices().Framework().SupportDesk().Presenter().Set(views.Life(),
                                                                          views.Create<SupportPresenter>(views));
}

}  // namespace Vantor
