#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/i_car_services.h"
#include "app/common/model/entrance.h"
#include "app/social/contracts/i_communication_service.h"

namespace Vantor {

/// What a call-to-action text asks for: window_close, url_open, store_open, market_open, or none.
struct DeeplinkTypeHelper {
    static DeepLink GetDeeplinkType(std::string_view deepLink);
    /// The web address of a url_open text; none for any other text.
    static std::optional<std::string> UrlOf(std::string_view deepLink);
};

/// The start-up shows of one model, kept across runs in the prefs beside those of the others.
class EntityImpression {
public:
    static constexpr std::string_view kKey = "communication_impression";

    EntityImpression(ICarPlayerPrefsService& prefs, int modelId);

    int CurrentCount() const { return count_; }
    void Record();

private:
    void Save();

    ICarPlayerPrefsService& prefs_;
    int modelId_;
    int count_ = 0;
};

/// Picks at most one piece of news a run, once the first game state is set: the showable one of the smallest calendar
/// id. It shows at start-up while its impressions allow, and from its map icon at any time.
class CommunicationService final : public ICommunicationService {
public:
    static constexpr std::string_view kLaunch = "launch";
    static constexpr std::string_view kMap = "map";

    explicit CommunicationService(ICarServices& services);

    bool CanBeShown() const override;
    const std::string& EntryPlacement() const override { return entryPlacement_; }
    std::shared_ptr<const CommunicationEntity> SelectedEntity() const override { return selected_; }
    void ShowPopupOnMap() override;
    std::unique_ptr<IDeeplinkAction> GetDeeplinkAction() override;

    /// The start-up shows left for the selected news allow one more.
    bool ImpressionsAllow() const;

private:
    void Populate();
    bool TryShowPopUp();
    void Show();

    ICarServices& services_;
    std::vector<std::shared_ptr<const CommunicationEntity>> entities_;
    std::shared_ptr<const CommunicationEntity> selected_;
    std::optional<EntityImpression> impression_;
    std::string entryPlacement_;
    Lifetime lifetime_;
};

}  // namespace Vantor
