/*
 * Declares the gear button as a view that owns its ring. The ring is a plain member, so it lives
 * as long as this object.
 */
#pragma once

#include "app/game/views/hud/settings_ring.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_view.h"

namespace Vantor {

struct SettingsRingButtonReferences : PopupReferences {
    Ref<Button> settingsButton;

    void Members(MemberVisitor& member) override;
};

class SettingsRingButton final : public View<SettingsRingButtonReferences, ISettingsRingButton> {
public:
    // `poolable` belongs to the button's template; the ring is fetched separately by its own
    // constructor.
    static constexpr PrefabType kPrefab{.prefab = "SettingsButton", .poolable = true};

    explicit SettingsRingButton(ICarViews& views);

    void SetParentToGameCanvas() override;
    void SetParentToCanvas() override;
    bool CloseRing() override;

private:
    void OnEarlyShow() override;
    void OnShow() override;
    // Starts the ring's closing, so it does not stay open without its button.
    void OnHidden() override { ring_.Hide(); }
    void SetParent(Node canvas);
    void SortAgainstBlend();

    SettingsRing ring_;
};

}  // namespace Vantor
