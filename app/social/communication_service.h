#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/contracts/primitives.h"
#include "app/common/model/entrance.h"
#include "app/social/model/communication.h"

namespace Engine {
class IWindow;
}  // namespace Engine

namespace Vantor {

class IAnalyticsService;
class ICarPlayerPrefsService;
class ICarViews;
class EntranceRegisterActionService;
class IGameStateService;
class ISettingsService;
class SpriteService;
class TimeService;
class ReviewService;

/// What the call-to-action of a piece of news does.
class IDeeplinkAction {
public:
    virtual ~IDeeplinkAction() = default;
    virtual void HandleDeeplink() = 0;
};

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
class CommunicationService {
public:
    static constexpr std::string_view kLaunch = "launch";
    static constexpr std::string_view kMap = "map";

    CommunicationService(LifetimeRef life, IWindow& window, ICarViews& views, ReviewService& review,
                         IAnalyticsService& analytics, IGameStateService& state,
                         EntranceRegisterActionService& entrance, const ISettingsService& settings,
                         const TimeService& time, ICarPlayerPrefsService& prefs, const SpriteService& sprites);

    /// One is selected, and its pictures are at hand.
    bool CanBeShown() const;
    /// "launch" or "map": where the popup on show was opened.
    const std::string& EntryPlacement() const { return entryPlacement_; }
    /// Null when there is none.
    std::shared_ptr<const CommunicationEntity> SelectedEntity() const { return selected_; }
    /// Does nothing unless `CanBeShown`.
    void ShowPopupOnMap();
    /// For the selected news.
    std::unique_ptr<IDeeplinkAction> GetDeeplinkAction();

    /// The start-up shows left for the selected news allow one more.
    bool ImpressionsAllow() const;

private:
    void Populate();
    bool TryShowPopUp();
    void Show();

    LifetimeRef life_;
    IWindow& window_;
    ICarViews& views_;
    ReviewService& review_;
    IAnalyticsService& analytics_;
    IGameStateService& state_;
    EntranceRegisterActionService& entrance_;
    const ISettingsService& settings_;
    const TimeService& time_;
    ICarPlayerPrefsService& prefs_;
    const SpriteService& sprites_;
    std::vector<std::shared_ptr<const CommunicationEntity>> entities_;
    std::shared_ptr<const CommunicationEntity> selected_;
    std::optional<EntityImpression> impression_;
    std::string entryPlacement_;
    Lifetime lifetime_;
};

}  // namespace Vantor
