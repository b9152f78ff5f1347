/*
 * Runs the addressable service against a scripted HTTP server that answers from a catalogue and a
 * map of files held in memory. Tests change either of them, build a new service with Restart, ask
 * for the sizes with Measure and then call Download, which fails in a new service that has neither
 * measured nor cached the item. Restart keeps the same process, so a new service finds what an
 * earlier one left on the disk. The last test moves the clock past an event's start to see what is
 * prefetched and when the splash sprite appears.
 */
#include <gmock/gmock.h>

#include "app/assets/addressable_service.h"
#include "app/assets/prefetch.h"
#include "app/assets/splash_screen_popup_sprite_loader.h"
#include "app/content/model/settings.h"
#include "app/foundation/time_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "shared/encoding.h"
#include "shared/storage/json.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/asset_services.h"
#include "tests/app/support/test_services.h"
#include "tests/app/support/test_state.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const AddressableItem kSkin{AssetKind::Template, "Skin"};
const AddressableItem kIcon{AssetKind::Sprite, "Icon"};

struct DownloadsTest : testing::Test, TestProcess {
    DownloadsTest() {
        Publish(kSkin, R"({"/Picture": {"Image": "Icon"}})");
        Publish(kIcon, driver.Platform().Resources().Read("atlases/effects_0.png"));
        // The server looks at the catalogue and the files anew for each request, so a test may
        // change them after this point. Only the part after the last slash counts, whatever the
        // host or folder.
        driver.Platform().Http().Serve([this](const Engine::HttpRequest& request) {
            const std::string name = request.url.substr(request.url.rfind('/') + 1);
            return name == AddressableCatalog::kFile ? HttpResponse{200, JSON::Stringify(catalog)} : files[name];
        });
        Restart();
    }

    void Publish(const AddressableItem& item, const std::string& bytes) {
        // Publishing an item again replaces its row and moves it to the end. Tests rely on this
        // when they alter catalog.assets.back().
        std::erase_if(catalog.assets, [&](const auto& entry) { return entry.key == item.name; });
        // Size and hash come from the bytes given here, so a later change to the file alone makes
        // it disagree with its row.
        catalog.assets.push_back(
            {item.name, EnumName(item.type), "remote:///" + item.name, std::ssize(bytes), GetSha256Hash(bytes)});
        files[item.name] = {200, bytes};
    }

    void Restart() {
        // The old container is destroyed first, and the old service with it, so the pointer must
        // be set again and references taken earlier are dead.
        services.emplace(process);
        downloads = &services->Create<IAddressableServiceCached, AddressableService>(
            services->Life(), services->Process(), services->App(), AddressableService::Peers(*services));
    }

    AddressableRequestMetadata Measure(std::vector<AddressableItem> items) {
        // The optional tells an answer without items from no answer yet.
        std::optional<AddressableRequestMetadata> answer;
        downloads->GetMetadata(services->Life(), std::move(items), [&](const auto& metadata) { answer = metadata; });
        driver.WaitUntil([&] { return answer.has_value(); });
        return *answer;
    }

    bool Download(std::vector<AddressableItem> items) {
        // A failed download also stops being pending, so the wait ends either way and the result
        // tells which it was.
        const auto handle = downloads->DownloadMultiple(std::move(items));
        driver.WaitUntil([&] { return !handle->result.IsPending(); }, "the download", 5000);
        return handle->result.Result().succeeded;
    }

    AddressableCatalog catalog;
    std::map<std::string, HttpResponse> files;
    std::optional<TestServices> services;
    AddressableService* downloads = nullptr;
};

TEST_F(DownloadsTest, FetchesAfterASizeQueryAndThenLivesFromTheDisk) {
    // The file exists, but this service has not been asked for its size yet.
    EXPECT_FALSE(Download({kIcon}));
    // An item that the catalogue lacks is left out of the answer and does not spoil the rest.
    const auto metadata = Measure({kSkin, {AssetKind::Sprite, "Unknown"}, kIcon});
    EXPECT_THAT(metadata.items, ElementsAre(kSkin, kIcon));
    EXPECT_EQ(metadata.totalBytes, files["Skin"].body.size() + files["Icon"].body.size());
    ASSERT_TRUE(Download(metadata.items));
    EXPECT_TRUE(driver.GetRuntime()
                    .Templates()
                    .Instantiate(downloads->TryGetTemplateFromCache("Skin").value())
                    .Find("Picture"));
    // The name is cached, but as a template, so asking for a sprite finds nothing.
    EXPECT_FALSE(downloads->TryGetSpriteFromCache("Skin"));
    const auto& request = driver.Platform().Http().Requests().back();
    EXPECT_THAT(request.url, testing::EndsWith("/addressables/Icon"));
    EXPECT_EQ(FindHeader(request.headers, "Authorization"), "secret");

    // Without a network, the new service can answer only from the disk.
    driver.Platform().Device().network = Reachability::NotReachable;
    Restart();
    EXPECT_TRUE(Measure({kSkin, kIcon}).IsCached());
    EXPECT_TRUE(Download({kIcon}));
    EXPECT_TRUE(downloads->TryGetSpriteFromCache("Icon"));
}

TEST_F(DownloadsTest, OneBadFileFailsTheWholeDownloadAndNothingIsCached) {
    const std::string good = files["Skin"].body;
    // Each entry breaks one thing: the status, the length, one bit at an unchanged length, a
    // component name in a file whose size and hash are right, a location that climbs out of its
    // folder, and a hash that is really a path.
    const std::function<void()> spoilers[] = {
        [&] { files["Skin"].status = 500; },
        [&] { files["Skin"].body.pop_back(); },
        [&] { files["Skin"].body[3] ^= 1; },
        [&] { Publish(kSkin, R"({"NoSuchComponent": {}})"); },
        [&] { catalog.assets.back().location = "remote://a/%2e%2e/../Skin"; },
        [&] { catalog.assets.back().sha256 = "../../prefs.db"; },
    };
    for (int i = 0; const auto& spoil : spoilers) {
        // This undoes the spoiler before, status included, and puts the skin's row last, where the
        // final two spoilers expect it.
        Publish(kSkin, good);
        spoil();
        Restart();
        Measure({kSkin});
        EXPECT_FALSE(Download({kIcon, kSkin})) << i++;
        // The icon itself was fine, yet it must not be kept when the skin fails.
        EXPECT_FALSE(downloads->IsCached("Skin") || downloads->IsCached("Icon"));
    }
    Publish(kSkin, good);
    Restart();
    EXPECT_FALSE(Measure({kSkin}).IsCached());
    // The file is good again, so the latency alone makes this download fail.
    driver.Platform().Http().SetLatency(1000);
    EXPECT_FALSE(Download({kSkin}));
}

TEST_F(DownloadsTest, AnotherHostNeverGetsTheSecret) {
    // The constructor published the icon last, so this moves the icon to another host.
    catalog.assets.back().location = "http://server.test.example/Icon";
    Measure({kIcon});
    EXPECT_TRUE(Download({kIcon}));
    EXPECT_THAT(driver.Platform().Http().Requests().back().headers, IsEmpty());
}

TEST_F(DownloadsTest, PrefetchesWhatIsDueAndNotBuiltInAndShowsTheSplashAtALaterStart) {
    const std::int64_t start = services->TimeService().Time() + 24 * kMillisecondsPerHour;
    AddAssetServices(*services);
    AddAbsentServices(*services);
    AddStateWithNewPlayer(*services, [&](Settings& content) {
        // Skin and Icon are each named twice but may be listed only once, and the other names must
        // yield nothing to fetch. The doubled braces are fmt's way of writing single ones.
        const auto more = JSON::Parse<Settings>(fmt::format(R"({{
            "EventCalendar": [{{"startDate": {}, "rewardRushId": 1, "RR_duration": 1000, "extendedRewardRushId": -1,
                                "splashscreens_id": 1, "splashscreens_duration": 60000}}],
            "RewardRush": [{{"Id": 1, "prefab": "Skin", "icon": "Icon", "gameBackground": "UI/Coin",
                             "background": ["Skin", "Kit/Popup"]}}],
            "SplashScreen": [{{"Id": 1, "prefab": "Icon"}}],
            "ShopCoins": [{{"saleArtAsset": "NONE"}}]}})",
                                                            start));
        content.eventCalendar = more.eventCalendar;
        content.rewardRush = more.rewardRush;
        content.splashScreen = more.splashScreen;
        content.shopCoins = more.shopCoins;
        RowsOf(content.parameters).front()->splashScreenDownloadInAdvanceTime = 0;
    });
    EXPECT_THAT(GetItemsToPrefetch(PrefetchPeers(*services)), IsEmpty());
    // The event starts 24 hours after the test began, which is still too early to prefetch. One
    // hour later, with 23 to go, both items are due.
    driver.SkipTime(3600);
    EXPECT_THAT(GetItemsToPrefetch(PrefetchPeers(*services)), ElementsAre(kSkin, kIcon));

    downloads->Init();
    services->SettingsService().OnSettingsSet().Invoke();
    // Together with the hour above, this is one second past the start of the event.
    driver.SkipTime(23 * 3600 + 1);
    SplashScreenPopupSpriteLoader splash(process);
    splash.OnBeforeSplashScreen();
    EXPECT_FALSE(splash.SplashScreenSprite()) << "it has not been downloaded";
    Download(Measure({kIcon}).items);
    // The same loader is asked a second time, and now finds the sprite that was downloaded in
    // between.
    splash.OnBeforeSplashScreen();
    EXPECT_TRUE(splash.Holds("Icon"));
}

}  // namespace
}  // namespace Vantor
