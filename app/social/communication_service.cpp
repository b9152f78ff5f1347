/*
 * Picks one piece of news from the calendar, shows it as a popup at start-up or from the map, and
 * turns its call-to-action text into an action to run. When the game state is first set, Populate
 * joins calendar entries with popup models and fixes the selection that the show checks and the
 * action read. The start-up way runs as an entrance action and is limited by a show count kept in
 * the prefs; the map way neither checks nor raises that count. Actions are wrappers around an
 * empty one, so a caller gets an action even when nothing is selected.
 */
#include "app/social/communication_service.h"

#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/entrance_register_action_service.h"
#include "app/foundation/time_service.h"
#include "app/shop/review_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/popups_manager.h"
#include "engine/platform/i_window.h"

namespace Vantor {

namespace {

constexpr std::int64_t kNoDownload = -1;

bool EndsWith(std::string_view text, std::string_view end) {
    // The sizes are compared first, as the subtraction would otherwise wrap around and make substr
    // throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The calls that end the text, tried in this order; a text may say anything before its call.
struct CallPattern {
    DeepLink link;
    std::string_view call;
};

// The comparison is exact: a blank after the closing bracket, or different capitals, makes a text
// match none of these.
constexpr CallPattern kCalls[] = {
    {DeepLink::store_open, "deeplink_store()"},
    {DeepLink::window_close, "deeplink_close()"},
    {DeepLink::market_open, "deeplink_market()"},
};

// The innermost part of each action, so that a wrapper can call what it wraps without a check for
// null.
class EmptyDeeplinkAction final : public IDeeplinkAction {
public:
    void HandleDeeplink() override {}
};

/// Runs the wrapped action first, then its own.
class DeeplinkActionDecorator : public IDeeplinkAction {
public:
    explicit DeeplinkActionDecorator(std::unique_ptr<IDeeplinkAction> inner) : inner_(std::move(inner)) {}

    // Final, so that subclasses add their own step through Handle and cannot leave out the wrapped
    // action.
    void HandleDeeplink() final {
        inner_->HandleDeeplink();
        Handle();
    }

protected:
    virtual void Handle() = 0;

private:
    std::unique_ptr<IDeeplinkAction> inner_;
};

// The opener takes the address as its one argument, never through a shell, and refuses all but http(s).
class DeeplinkUrlDecorator final : public DeeplinkActionDecorator {
public:
    DeeplinkUrlDecorator(std::unique_ptr<IDeeplinkAction> inner, LifetimeRef life, IWindow& window, std::string url)
        : DeeplinkActionDecorator(std::move(inner)), life_(life), window_(window), url_(std::move(url)) {}

private:
    void Handle() override {
        // The wrapper keeps the whole text and takes the address out of it only when it runs.
        const auto address = DeeplinkTypeHelper::UrlOf(url_);
        if (!address) return;
        window_.OpenUrl(life_, *address, [](bool) {});
    }

    LifetimeRef life_;
    IWindow& window_;
    std::string url_;
};

class DeeplinkStoreDecorator final : public DeeplinkActionDecorator {
public:
    DeeplinkStoreDecorator(std::unique_ptr<IDeeplinkAction> inner, ICarViews& views)
        : DeeplinkActionDecorator(std::move(inner)), views_(views) {}

private:
    void Handle() override { views_.Screens().ShowMenu(SubScreenType::Shop); }

    ICarViews& views_;
};

class DeeplinkMarketDecorator final : public DeeplinkActionDecorator {
public:
    DeeplinkMarketDecorator(std::unique_ptr<IDeeplinkAction> inner, ReviewService& review)
        : DeeplinkActionDecorator(std::move(inner)), review_(review) {}

private:
    void Handle() override { review_.ShowMarketPage(); }

    ReviewService& review_;
};

/// For a text that names nothing known.
class DeeplinkExceptionDecorator final : public DeeplinkActionDecorator {
public:
    using DeeplinkActionDecorator::DeeplinkActionDecorator;

private:
    void Handle() override {}
};

}  // namespace

// By hand rather than by a regular expression: `deeplink_URL("` and an http(s) address without quotes or blanks,
// closed by `")` at the very end.
std::optional<std::string> DeeplinkTypeHelper::UrlOf(std::string_view deepLink) {
    constexpr std::string_view kOpen = "deeplink_URL(\"";
    constexpr std::string_view kClose = "\")";
    if (!EndsWith(deepLink, kClose)) return std::nullopt;
    const std::string_view inside = deepLink.substr(0, deepLink.size() - kClose.size());
    // With the closing part cut off, the last quote left is the one that opens the address, so the
    // address itself cannot contain a quote. From `Hi deeplink_URL("A")` remains `Hi
    // deeplink_URL("A`: the quote is at 16, the text up to and including it ends with the opening
    // part, and `A` goes on to the checks below.
    const std::size_t quote = inside.rfind('"');
    if (quote == std::string_view::npos || !EndsWith(inside.substr(0, quote + 1), kOpen)) return std::nullopt;
    const std::string_view address = inside.substr(quote + 1);
    // Only a scheme in lower case passes.
    if (!address.starts_with("http://") && !address.starts_with("https://")) return std::nullopt;
    const bool blank = std::any_of(address.begin(), address.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    });
    if (blank) return std::nullopt;
    return std::string(address);
}

DeepLink DeeplinkTypeHelper::GetDeeplinkType(std::string_view deepLink) {
    // An empty text or a lone quote asks for no more than closing. The order of the next two
    // checks does not matter, since an address text ends with a quote and a bracket, and the calls
    // in the table end with an empty pair of brackets.
    if (deepLink.empty() || deepLink == "\"") return DeepLink::window_close;
    if (UrlOf(deepLink)) return DeepLink::url_open;
    for (const CallPattern& pattern : kCalls) {
        if (EndsWith(deepLink, pattern.call)) return pattern.link;
    }
    return DeepLink::none;
}

EntityImpression::EntityImpression(ICarPlayerPrefsService& prefs, int modelId) : prefs_(prefs), modelId_(modelId) {
    // The first use of the key writes this model with a count of 0. When the key exists but has no
    // pair for this model, the count is 0 too, but nothing is written until Record.
    if (!prefs_.HasKey(kKey)) {
        Save();
        return;
    }
    for (const Point& pair : prefs_.GetVector2IntArray(kKey)) {
        // Should a model have several pairs, the first one counts, and Save updates that same one.
        if (pair.x == modelId_) {
            count_ = pair.y;
            break;
        }
    }
}

void EntityImpression::Record() {
    // The constructor leaves the key in place, so the count goes back to 0 only if the key has
    // been deleted since; otherwise a count of 2 becomes 3.
    count_ = prefs_.HasKey(kKey) ? count_ + 1 : 0;
    Save();
}

// The other models' pairs stay as they are stored.
void EntityImpression::Save() {
    // The array is stored as a whole, so it is read afresh before the change. With {4, 1} and {7,
    // 2} stored, model 7 at a count of 3 writes back {4, 1} and {7, 3}.
    std::vector<Point> pairs = prefs_.HasKey(kKey) ? prefs_.GetVector2IntArray(kKey) : std::vector<Point>{};
    const auto own = std::find_if(pairs.begin(), pairs.end(), [this](const Point& pair) { return pair.x == modelId_; });
    if (own != pairs.end()) {
        *own = {modelId_, count_};
    } else {
        pairs.push_back({modelId_, count_});
    }
    prefs_.SaveVector2IntArray(kKey, pairs);
}

CommunicationService::CommunicationService(LifetimeRef life, IWindow& window, ICarViews& views, ReviewService& review,
                                           IAnalyticsService& analytics, IGameStateService& state,
                                           EntranceRegisterActionService& entrance, const ISettingsService& settings,
                                           const TimeService& time, ICarPlayerPrefsService& prefs,
                                           const SpriteService& sprites)
    : life_(life),
      window_(window),
      views_(views),
      review_(review),
      analytics_(analytics),
      state_(state),
      entrance_(entrance),
      settings_(settings),
      time_(time),
      prefs_(prefs),
      sprites_(sprites) {
    state_.OnGameStateSet().Once(lifetime_, [this] { Populate(); });
    // Registered whether or not anything is selected yet; until then TryShowPopUp refuses.
    // Unregister below names the same order and list, so these have to change together.
    entrance_.Register(lifetime_, [this] { return TryShowPopUp(); }, EntranceOrder::CommunicationPopup,
                       {EntranceListType::Startup});
}

void CommunicationService::Populate() {
    entities_.clear();
    const Settings& content = settings_.Content();
    // Without either table nothing is selected, and the show methods then refuse.
    if (!content.communicationCalendar || !content.communicationPopups) return;
    const int level = state_.Level();
    const std::int64_t now = time_.Time();
    for (const auto& calendar : *content.communicationCalendar) {
        for (const auto& model : *content.communicationPopups) {
            // Several calendar entries may name the same model, and each one that fits becomes an
            // entity of its own.
            if (model->id != calendar->popupId) continue;
            // Both ranges include their ends: with minLevel 5 and maxLevel 10, levels 5 and 10
            // pass and 11 does not.
            const bool levelAllows = model->minLevel <= level && level <= model->maxLevel;
            const bool timeAllows = calendar->startDate <= now && now <= calendar->endDate;
            if (levelAllows && timeAllows) {
                entities_.push_back(std::make_shared<CommunicationEntity>(CommunicationEntity{model, calendar}));
            }
        }
    }
    // The first of the smallest calendar id, in the order of joining.
    const auto first = std::min_element(entities_.begin(), entities_.end(),
                                        [](const auto& a, const auto& b) { return a->calendar->id < b->calendar->id; });
    if (first == entities_.end()) return;
    selected_ = *first;
    // Made only now because it needs the id of the chosen model; making it may already write to
    // the prefs.
    impression_.emplace(prefs_, selected_->model->id);
}

bool CommunicationService::CanBeShown() const {
    if (!selected_) return false;
    return sprites_.DoesContain(selected_->model->skin) && sprites_.DoesContain(selected_->model->iconSkin);
}

bool CommunicationService::ImpressionsAllow() const {
    if (!selected_ || !impression_) return false;
    const int allowed = selected_->model->impressions;
    // A limit of 0 means no limit. With a limit of 3, counts of 0 to 2 pass and 3 does not.
    return allowed == 0 || impression_->CurrentCount() < allowed;
}

bool CommunicationService::TryShowPopUp() {
    if (!CanBeShown() || !ImpressionsAllow()) {
        // Sent for every refusal alike: nothing selected, a picture not at hand, or no shows left.
        analytics_.Helper().CommunicationPopupHelper().ShopPopupFail(kNoDownload);
        return false;
    }
    // News without breakFlow takes this action off the start-up list and asks for the list to be
    // kept; with breakFlow both are left alone.
    if (!selected_->model->breakFlow) {
        entrance_.Unregister(EntranceOrder::CommunicationPopup, {EntranceListType::Startup});
        entrance_.DontClearListOfActions();
    }
    // Set before Show, so that the popup finds the right placement while it opens.
    entryPlacement_ = kLaunch;
    // Counted before the popup opens, so the show counts however it is closed.
    impression_->Record();
    Show();
    return true;
}

// Leaves the impressions alone, so news that has used up its start-up shows can still be opened
// here.
void CommunicationService::ShowPopupOnMap() {
    if (!CanBeShown()) return;
    entryPlacement_ = kMap;
    Show();
}

// Reads the selection without a check, so callers have to pass CanBeShown first. A popup that is
// already active is hidden before the news is asked for.
void CommunicationService::Show() {
    PopupsManager& popups = views_.Popups().Manager();
    if (const PopupPtr active = popups.Active()) popups.Hide(active.get());
    views_.Popups().Social().ShowCommunicationPopup(*selected_);
}

// Builds a new action on each call. The address action takes its own copy of the text, but the
// views, window and review service are held by reference and have to outlive the action.
std::unique_ptr<IDeeplinkAction> CommunicationService::GetDeeplinkAction() {
    auto action = std::make_unique<EmptyDeeplinkAction>();
    if (!selected_) return action;
    const std::string& text = selected_->model->deepLink;
    switch (DeeplinkTypeHelper::GetDeeplinkType(text)) {
        case DeepLink::window_close: return action;
        case DeepLink::url_open: return std::make_unique<DeeplinkUrlDecorator>(std::move(action), life_, window_, text);
        case DeepLink::store_open: return std::make_unique<DeeplinkStoreDecorator>(std::move(action), views_);
        case DeepLink::market_open: return std::make_unique<DeeplinkMarketDecorator>(std::move(action), review_);
        default: return std::make_unique<DeeplinkExceptionDecorator>(std::move(action));
    }
}

}  // namespace Vantor
