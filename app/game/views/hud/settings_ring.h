#pragma once

#include "app/assets/audio_service.h"
#include "app/ui/bases/base_gui.h"
#include "app/ui/contracts/i_car_views.h"

namespace Vantor {

/// Sound, music, restart and leave, fanned out round the gear. To the rest of the app it is the settings popup.
class SettingsRing final : public BaseGui {
public:
    /// `onHide` runs when the ring begins to close.
    SettingsRing(ICarViews& views, Callback onHide);

    /// Opens only while the player could make a move.
    void Show();
    void Hide();
    void ChangeVisibility() { isExtended_ ? Hide() : Show(); }

    /// Until it has finished closing.
    bool IsShown() const { return Go().ActiveSelf(); }
    /// Until it begins to close.
    bool IsExtended() const { return isExtended_; }

private:
    enum class SettingsRingState { Default, Exit, Reset };

    void ShowSwitches();
    void Toggle(CarAudioType type);
    void Choose(SettingsRingState state, std::string_view event);
    void OnClosed();
    void Report(std::string_view event) const;

    ICarViews& views_;
    Callback onHide_;
    SettingsRingState state_ = SettingsRingState::Default;
    bool isExtended_ = false;
};

}  // namespace Vantor
