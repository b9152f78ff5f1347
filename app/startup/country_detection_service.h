#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/startup/contracts/i_country_detection_service.h"

namespace Vantor {

class CountryDetectionService final : public ICountryDetectionService {
public:
    explicit CountryDetectionService(IApplicationServices& services) : services_(services) {}

    void Init() override;
    const std::string& CountryCode() const override { return countryCode_; }

private:
    IApplicationServices& services_;
    std::string countryCode_;
};

}  // namespace Vantor
