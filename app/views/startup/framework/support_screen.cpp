/*
 * Shows the support desk's pages as popups. PresentSupportDesk hands the framework a presenter,
 * bound to the life of the views; when the framework calls ShowSupport, the presenter has the
 * popup manager create a SupportPopup for the page asked for.
 */
#include <fmt/format.h>

#include "app/framework/services/z_support_desk.h"
#include "app/framework/z_framework.h"
#include "app/views/common/notice_popup.h"
#include "app/views/startup/framework/presenters.h"
#include "app/views/startup/startup_templates.h"
#include "engine/ui/label.h"

namespace Vantor {
namespace {

class SupportPopup final : public NoticePopup {
public:
    static constexpr PrefabType kFaq{"Support/Faq"};
    static constexpr PrefabType kConversation{"Support/Conversation"};

    // The page picks the template, and both templates share one set of parts. The FAQ keeps its
    // own text and ignores the fields; any other page lists them in the description.
    SupportPopup(ICarViews& views, SupportPage page, const IssueFields& fields)
        : NoticePopup(views, page == SupportPage::Faq ? kFaq : kConversation, PopupType::SIMPLE_COMMUNICATION, {}) {
        if (page == SupportPage::Faq) return;
        std::string lines;
        // One line for each field, in the order of the container: a name "level" with the value
        // "12" adds "level: 12" and a line break. No fields give an empty description.
        for (const auto& [name, value] : fields) lines += fmt::format("{}: {}\n", name, value);
        Component().description->SetText(lines);
    }
};

class SupportPresenter final : public ISupportPresenter {
public:
    explicit SupportPresenter(ICarViews& views) : views_(views) {}

    void ShowSupport(SupportPage page, const IssueFields& fields) override {
        views_.Popups().Manager().Create<SupportPopup>(page, fields);
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings SupportTemplates() {
    // Bound by prefab name, since one class serves two templates.
    return {BindingOf<SupportPopup::Parts>(SupportPopup::kFaq.prefab),
            BindingOf<SupportPopup::Parts>(SupportPopup::kConversation.prefab)};
}

void PresentSupportDesk(ICarViews& views) {
    views.Services().Framework().SupportDesk().Presenter().Set(views.Life(), views.Create<SupportPresenter>(views));
}

}  // namespace Vantor
