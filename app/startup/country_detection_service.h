/*
 * Keeps the player's country code in memory: it is empty until `Init` has run, and the reference
 * that `CountryCode` returns shows what a later `Init` changes.
 */
#pragma once

#include "app/startup/contracts/i_country_detection_service.h"

namespace Vantor {

class ICarPlayerPrefsService;
class ZFramework;

class CountryDetectionService final : public ICountryDetectionService {
public:
    CountryDetectionService(ICarPlayerPrefsService& prefs, ZFramework& framework)
        : prefs_(prefs), framework_(framework) {}

    void Init() override;
    const std::string& CountryCode() const override { return countryCode_; }

private:
    ICarPlayerPrefsService& prefs_;
    ZFramework& framework_;
    std::string countryCode_;
};

}  // namespace Vantor
