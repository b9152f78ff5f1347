#pragma once

#include "app/framework/z_support_desk.h"
#include "app/startup/contracts/i_support_service.h"
#include "shared/enum_names.h"

namespace Vantor {

class ICarServices;

CARPOOL_ENUM(SupportClickSource, LoadingScreen, SettingsScreen);

class SupportService final : public ISupportService, private IIssueFieldsProvider {
public:
    explicit SupportService(ICarServices& services);

    void OpenPrivacy() override;
    void OpenTermsOfService() override;
    void OpenSupport(bool pressedOnLoading) override;
    void OpenFAQ() override;
    void OpenFanpage() override;

private:
    IssueFields CustomIssueFields() override;
    void OpenUrl(std::string_view url) const;

    ICarServices& services_;
    SupportClickSource supportClickSource_ = SupportClickSource::LoadingScreen;
    Lifetime lifetime_;
};

}  // namespace Vantor
