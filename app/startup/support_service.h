/*
 * Declares the support service, which is both the game's way to its help and legal pages and,
 * privately, the desk's source of issue fields.
 */
#pragma once

#include "app/common/contracts/service_slots.h"
#include "app/framework/z_support_desk.h"
#include "app/startup/contracts/i_support_service.h"
#include "shared/enum_names.h"

namespace Vantor {

class AppProcess;
class IApplication;
class ICarViews;
class IGameStateService;
class IPayerStatsService;
class IUpdateService;
class ZEBWrapper;

// The value names are sent as text in `support_click_source`, so renaming one changes what support
// receives.
CARPOOL_ENUM(SupportClickSource, LoadingScreen, SettingsScreen);

class SupportService final : public ISupportService, private IIssueFieldsProvider {
public:
    struct Peers {
        AppProcess& process;
        IGameStateService& state;
        IUpdateService& update;
        ZEBWrapper& zeb;
        Late<IApplication> app;
        Late<IPayerStatsService> payer;
        Late<ICarViews> views;
    };

    SupportService(LifetimeRef lifetime, Peers peers);

    void OpenPrivacy() override;
    void OpenTermsOfService() override;
    void OpenSupport(bool pressedOnLoading) override;
    void OpenFAQ() override;
    void OpenFanpage() override;

private:
    IssueFields CustomIssueFields() override;
    void OpenUrl(std::string_view url) const;

    Peers peers_;
    SupportClickSource supportClickSource_ = SupportClickSource::LoadingScreen;
    // Declared last and so destroyed first: what is bound to it ends while `peers_`, which the
    // callbacks use, still exists.
    Lifetime lifetime_;
};

}  // namespace Vantor
