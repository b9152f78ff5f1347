#pragma once

#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_layers.h"

namespace Vantor {

/// The parts of Kit/Counter.
struct CounterReferences : ViewReferences {
    Ref<Label> count;
    Ref<Label> timer;  ///< where it has one

    void Members(MemberVisitor& member) override;
};

/// Makes a counter stand over the popups, and slide away when it is hidden.
template <class Counter>
class OverPopups : public Counter {
public:
    void Show() override {
        if (std::exchange(closing_, false)) Counter::Hide();
        Counter::Show();
    }

    void Hide() override {
        if (!this->IsShown() || std::exchange(closing_, true)) return;
        this->PlayThen("showOut", [this] { Counter::Hide(); }, closingEnd_);
    }

protected:
    /// `closingEnd`: the share of its closing clip after which the counter is gone.
    OverPopups(ICarViews& views, const PrefabType& prefab, float closingEnd = BaseView::kClipEnd)
        : Counter(views, prefab), closingEnd_(closingEnd) {}

private:
    void OnEarlyShow() override { this->Go().SetParent(this->Views().Layers().GetPopupCanvas()); }

    float closingEnd_;
    bool closing_ = false;
};

/// The player's coins, over a popup that takes payment.
class TopCoin final : public OverPopups<View<CounterReferences>> {
public:
    static constexpr PrefabType kPrefab{"CoinTop", true};

    explicit TopCoin(ICarViews& views) : OverPopups(views, kPrefab) {}

private:
    void OnShow() override;
};

/// The fuel and the time until the next, on a part of its parent's object.
class ReferencedTopFuel : public View<CounterReferences> {
public:
    using View::View;

private:
    void OnShow() override;
    void Refresh() const;
};

/// The same, over a level's popup.
class TopFuel final : public OverPopups<ReferencedTopFuel> {
public:
    static constexpr PrefabType kPrefab{"FuelTop", true};

    explicit TopFuel(ICarViews& views) : OverPopups(views, kPrefab, kClosingEnd) {}

private:
    static constexpr float kClosingEnd = 0.99F;
};

}  // namespace Vantor
