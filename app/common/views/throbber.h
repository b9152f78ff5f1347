/*
 * Declares the waiting sign as a view behind IThrobber, with an animated and an immediate way to
 * hide.
 */
#pragma once

#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_view_elements.h"

namespace Vantor {

class Throbber final : public View<ViewReferences, IThrobber> {
public:
    static constexpr PrefabType kPrefab{"FacebookConnectThrobber", true};

    explicit Throbber(ICarViews& views);

    bool IsActive() const override { return IsShown(); }
    void Hide() override;
    void ForceHide() override;

private:
    void OnShow() override;
    void ReleaseBlend();

    // Set when the closing clip starts and cleared by the next show.
    bool closing_ = false;
};

}  // namespace Vantor
