#pragma once

#include "app/menu/views/bottom_bar_button.h"

namespace Vantor {

struct ShopBottomBarButtonReferences : References {
    Node saleRibbon;
    Node timerContainer;
    Ref<Label> timerText;
    Node icon;
    Node closedSign;

    void Members(MemberVisitor& member) override;
};

/// It also tells of a sale, and that the shop's free video can be watched again.
class ShopBottomBarButton final : public BottomBarButton {
public:
    explicit ShopBottomBarButton(ICarViews& views);

private:
    void OnClick() override;
    bool IsAvailable() const override;
    void OnRaised() override;
    void OnLowered() override;
    void OnShow() override;

    ShopBottomBarButtonReferences& Shop() const { return *RequireGo().GetOrAdd<ShopBottomBarButtonReferences>(); }
    void SetupIndicatorTimer();
    void CheckIndicator();
    void CheckCooldown();
    void WriteCountdown(std::int64_t milliseconds) const;

    bool firstIndicatorShow_ = true;
    bool canShowIndicator_ = false;  // it is due at the next show
    bool coolingDown_ = false;
    Subscription firstUpdate_;
    Lifetime cooldownPoll_{Life()};
    Lifetime countdown_{Life()};
};

}  // namespace Vantor
