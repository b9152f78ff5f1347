#pragma once

#include "app/common/contracts/i_car_services.h"
#include "app/shop/contracts/i_review_service.h"

namespace Vantor {

/// Asks for a rating at the levels that the content lists, once per build, and not within 30 days of the store's
/// page having been opened. It remembers both on the device.
class ReviewService final : public IReviewService {
public:
    static constexpr std::int64_t kDelay = 2'592'000'000;  ///< 30 days

    explicit ReviewService(ICarServices& services);

    int ShownTimes() const override { return shownTimes_; }
    bool ShouldShowReview() const override;
    void ShowMarketPage() override;
    void OnReviewPopupShown() override;

private:
    bool IsNewVersion() const;
    bool IsDelayOver() const;
    bool IsListedLevel() const;

    ICarServices& services_;
    int shownTimes_ = 0;
};

}  // namespace Vantor
