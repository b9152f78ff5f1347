#pragma once

#include <string>

#include "app/framework/core/dispatch.h"
#include "app/framework/z_framework.h"
#include "shared/ordered_map.h"

namespace Vantor {

/// What support is told about the player, by field name.
using IssueFields = OrderedMap<std::string, std::string>;

class IIssueFieldsProvider {
public:
    virtual ~IIssueFieldsProvider() = default;
    virtual IssueFields CustomIssueFields() = 0;
};

enum class SupportPage { Faq, Conversation };

/// Shows what stands in for a support desk: the fields that it would be sent. The screen says that it is simulated.
class ISupportPresenter {
public:
    virtual ~ISupportPresenter() = default;
    virtual void ShowSupport(SupportPage page, const IssueFields& fields) = 0;
};

class ZSupportDesk {
public:
    explicit ZSupportDesk(ZFramework& framework) : framework_(framework) {}

    GuestSlot<ISupportPresenter>& Presenter() { return presenter_; }
    GuestSlot<IIssueFieldsProvider>& IssueFieldsProvider() { return fieldsProvider_; }

    void Init() { isInitialized_ = true; }
    /// Before the start, or without a presenter, both log a warning and open nothing.
    void ShowFAQ() { Show(SupportPage::Faq); }
    void ShowConversation() { Show(SupportPage::Conversation); }

    void SimulateUnreachable(bool unreachable) { unreachable_ = unreachable; }

private:
    void Show(SupportPage page);

    ZFramework& framework_;
    GuestSlot<ISupportPresenter> presenter_;
    GuestSlot<IIssueFieldsProvider> fieldsProvider_;
    bool isInitialized_ = false;
    bool unreachable_ = false;
};

}  // namespace Vantor
