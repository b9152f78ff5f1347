/*
 * Collects the art that current and coming events need, so that it can be downloaded ahead of
 * time. A Prefetch serves one call: it reads the time and the player's level once, runs one step
 * for each source of art over its configuration, and gives the list away. Each name passes through
 * Add, which drops empty names, art at hand and repeats. Times are in milliseconds, and a lead
 * time says how long before the start the art is wanted.
 */
#include "app/assets/prefetch.h"

#include "app/assets/prefab_service.h"
#include "app/assets/sprite_service.h"
#include "app/content/model/settings.h"
#include "app/foundation/time_service.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/liveops/contracts/i_progress_event.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/bounds.h"
#include "shared/date_time.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr std::int64_t kPromoAhead = 72 * kMillisecondsPerHour;
constexpr std::int64_t kProgressEventAhead = 48 * kMillisecondsPerHour;
constexpr std::int64_t kRewardRushAhead = 23 * kMillisecondsPerHour;

// Holds `peers` by reference, so it must not outlive the call that was given them.
class Prefetch {
public:
    explicit Prefetch(const PrefetchPeers& peers)
        : peers_(peers),
          settings_(*peers.settings),
          content_(settings_.Content()),
          now_(peers.time->Time()),
          level_(peers.state->Level()) {}

    std::vector<AddressableItem> GetAllItems() && {
        AddPromotions();
        AddProgressEvents();
        AddRewardRushes();
        AddCommunicationPopups();
        AddSplashScreens();
        AddShopSaleOverlays();
        return std::move(items_);
    }

private:
    void AddPromotions() {
        for (const auto& promo : peers_.promotions->GetDownloadableEntities()) {
            const PromoCalendar& calendar = *promo->calendar;
            // An infinite promotion has no end to test, so its duration is left out.
            const bool due = calendar.IsInfinite() ? now_ >= calendar.startDate - kPromoAhead
                                                   : IsDue(calendar.startDate, calendar.duration, kPromoAhead);
            if (!due || !promo->Offer()) continue;
            Add(AssetKind::Template, promo->Offer()->popupSkin);
            Add(AssetKind::Sprite, promo->Offer()->popupIcon);
        }
    }

    void AddProgressEvents() {
        for (const auto& config : RowsOf(content_.progressEvent)) {
            const auto windows = config->GetFeatureStartAndDurationInMs();
            // The empty test comes first, as front() needs an element. Only the start of the first
            // window is compared; its end isn't tested here.
            if (windows.empty() || now_ < windows.front().startTime - kProgressEventAhead) continue;
            Add(AssetKind::Template, config->visual);
            for (const ProgressEventHatReskin& hat :
                 peers_.liveOps->ProgressEvent().HatsProvider().ProcessHatReskinsToUse(*config)) {
                Add(AssetKind::Template, hat.prefabName);
                Add(AssetKind::Sprite, hat.iconName);
            }
        }
    }

    // A row's two rushes are judged together: either one's time and either one's level fetch the art of both.
    void AddRewardRushes() {
        // The offset brings art in early: at level 10 with an offset of 2, a rush from level 12
        // counts as reached.
        const int level = level_ + settings_.GetParameters().addresablePeLevelOffset;
        for (const auto& row : RowsOf(content_.eventCalendar)) {
            const auto extended = FindById(content_.extendedRewardRush, row->extendedRewardRushId);
            const auto plain = FindById(content_.rewardRush, row->rewardRushId);
            const bool reached = (extended && level >= extended->minLevel) || (plain && level >= plain->minLevel);
            // The longer of the two keeps the shared art wanted until both rushes are over.
            const std::int64_t duration = std::max(row->rewardRushDuration, row->extendedRewardRushDuration);
            if (!reached || !IsDue(row->startDate, duration, kRewardRushAhead)) continue;
            if (extended) AddLook(*extended);
            if (plain) AddLook(*plain);
        }
    }

    void AddLook(const RewardRushLook& look) {
        // A look needs all three; if one is missing, its backgrounds are left out too.
        if (look.prefab.empty() || look.icon.empty() || look.gameBackground.empty()) return;
        Add(AssetKind::Template, look.prefab);
        Add(AssetKind::Sprite, look.icon);
        Add(AssetKind::Sprite, look.gameBackground);
        for (const std::string& background : look.background) Add(AssetKind::Template, background);
    }

    void AddCommunicationPopups() {
        for (const auto& row : RowsOf(content_.communicationCalendar)) {
            // No lead time and no level offset here: the level and the time must both fit now.
            const auto popup = settings_.GetCommunicationModel(row->popupId);
            if (!popup || !Between(level_, popup->minLevel, popup->maxLevel) ||
                !Between(now_, row->startDate, row->endDate))
                continue;
            Add(AssetKind::Sprite, popup->skin);
            Add(AssetKind::Sprite, popup->iconSkin);
        }
    }

    void AddSplashScreens() {
        // IsDue subtracts this from a start date, so it has to be in the same unit.
        const std::int64_t ahead = settings_.GetParameters().splashScreenDownloadInAdvanceTime;
        for (const auto& row : RowsOf(content_.eventCalendar)) {
            const auto splash = settings_.GetSplashScreen(row->splashScreenId);
            if (splash && IsDue(row->startDate, row->splashScreenDuration, ahead))
                Add(AssetKind::Sprite, splash->prefab);
        }
    }

    void AddShopSaleOverlays() {
        for (const auto& pack : RowsOf(content_.shopCoins)) {
            // "NONE" marks a pack without an overlay. No dates are tested, so the art of the other
            // packs is wanted at any time.
            if (pack->saleArtAsset != "NONE") Add(AssetKind::Template, pack->saleArtAsset);
        }
    }

    bool IsDue(std::int64_t start, std::int64_t duration, std::int64_t ahead) const {
        // Runs from `ahead` before the start to the end: a start at hour 100, 10 hours long, with
        // 23 hours ahead, is due from hour 77 to hour 110.
        return IsBetweenIE(now_, start - ahead, start + duration);
    }

    // A configuration without art of its own names none: it shows the default graphic, which is built in. Built-in
    // art is at hand already, and the server does not have it, so asking for it would fail the whole download.
    void Add(AssetKind kind, const std::string& name) {
        // Several rows may share art, which is then listed once.
        if (!name.empty() && !AtHand(kind, name)) List::AddIfNotPresent(items_, {kind, name});
    }

    bool AtHand(AssetKind kind, const std::string& name) const {
        // Has covers downloaded templates as well as built-in ones, so a template already fetched
        // isn't asked for again.
        if (kind == AssetKind::Template) return peers_.prefabs->Has(name);
        return peers_.sprites->DoesContain(name);
    }

    const PrefetchPeers& peers_;
    const ISettingsService& settings_;
    const Settings& content_;
    std::int64_t now_;
    int level_;
    std::vector<AddressableItem> items_;
};

}  // namespace

std::vector<AddressableItem> GetItemsToPrefetch(const PrefetchPeers& peers) {
    return Prefetch(peers).GetAllItems();
}

}  // namespace Vantor
