/*
 * Offers the common message popups behind an interface, which keeps their classes private to the
 * source file.
 */
#pragma once

#include "app/ui/contracts/i_common_popups.h"

namespace Vantor {

class ICarViews;

class CommonPopups final : public ICommonPopups {
public:
    explicit CommonPopups(ICarViews& views) : views_(views) {}

    PopupPtr ShowConnect(Callback onClose) override;
    PopupPtr ShowLink(std::string url) override;
    PopupPtr ShowSavesLost(Callback onClose) override;
    PopupPtr ShowSavesAtRisk(Callback onClose) override;
    PopupPtr ShowLevelUnavailable() override;

private:
    // Not owned: the views must outlive this object.
    ICarViews& views_;
};

}  // namespace Vantor
