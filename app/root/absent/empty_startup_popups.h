/*
 * Carries startup past its popups: the game loader, the forced update and the update offer answer
 * their callbacks, and the others return null.
 */
#pragma once

#include "app/contracts/ui/popups/i_startup_popups.h"
#include "app/root/absent/empty_popups.h"

namespace Vantor {

class EmptyStartupPopups final : public IStartupPopups, EmptyPopups {
public:
    using EmptyPopups::EmptyPopups;

    std::shared_ptr<ILoaderPopup> ShowSplash() override { return nullptr; }
    PopupPtr ShowGameLoader(Callback onFinish) override { return Answer(onFinish); }
    PopupPtr ShowForceUpdate(Callback onPopupClose) override { return Answer(onPopupClose); }
    PopupPtr ShowForceUpdateReward() override { return nullptr; }
    PopupPtr ShowNewLevelsPopup() override { return nullptr; }
    PopupPtr ShowNewUpdate(NewUpdatePopupData data) override {
        // The close callback also wants a status; Rejected makes the caller go on as if the update
        // was declined.
        return Answer(data.onClose, UpdatePopupCloseStatus::Rejected);
    }
    PopupPtr ShowQuitApp() override { return nullptr; }
};

}  // namespace Vantor
