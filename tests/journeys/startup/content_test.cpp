/*
 * Launches the game repeatedly on one simulated device and checks whose content it uses: the app's
 * own, the stored or the server's. What one launch leaves to the next travels through the device's
 * folder, so a launch must be over before its files are damaged or another begins. The refill cost
 * serves as a marker, since a published folder can carry a cost of its own. Tests edit the
 * server's folder between launches while the server or backend stays in place, and a launch given
 * just the device runs offline and shows what was really stored.
 */
#include "app/common/contracts/i_car_services.h"
#include "app/common/model/game_config.h"
#include "app/framework/server/z_game_server_profile_model.h"
#include "app/framework/z_framework.h"
#include "app/startup/contracts/i_ab_test_service.h"
#include "app/startup/contracts/i_update_service.h"
#include "app/startup/contracts/i_version_service.h"
#include "app/state/contracts/i_local_storage_service.h"
#include "server/http_server.h"
#include "tests/journeys/startup/startup_fixture.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

TEST(StartupContent, OfflineItIsTheBuiltInOneForANewPlayer) {
    Launched game({});
    EXPECT_EQ(game.Stage(), 2047);
    EXPECT_EQ(game.Services().AbTest().TestId(), -1);
    EXPECT_EQ(game.State().Level(), 1);
    EXPECT_TRUE(game.HasFirstLevel());
    // Without a server address the game must not even try the network.
    EXPECT_TRUE(game.Platform().Http().Requests().empty());
}

TEST(StartupContent, NewerContentOnASeparateServerIsDownloadedOnceAndUsed) {
    const ServerFolder folder;
    const Server::HttpServer server(folder.Options(), {});
    const Device device;
    // One launch over real HTTP. Boards and settings are expected to be fetched equally often, so
    // a single count covers both.
    const auto expectLaunch = [&](int refillCost, int downloads) {
        Launched game(device, {server.Address(), Online().serverSecret, ""},
                      [](Launched& starting) { starting.Platform().Http().UseNetwork(); });
        EXPECT_EQ(game.RefillCost(), refillCost);
        EXPECT_EQ(game.RequestsFor("boards.bin"), downloads) << refillCost;
        EXPECT_EQ(game.RequestsFor("settings_en_-1.bin"), downloads) << refillCost;
        EXPECT_TRUE(game.HasFirstLevel());
    };
    // A new device downloads once even though the server's refill cost is still the built-in one.
    expectLaunch(BuiltInRefillCost(), 1);
    folder.Publish(777);
    expectLaunch(777, 1);
    // The launch before recorded what it fetched, so nothing is asked for again.
    expectLaunch(777, 0);
    EXPECT_EQ(Launched(device).RefillCost(), 777) << "offline";

    folder.Publish(778);
    // One is taken off the version that Publish left, and the fingerprint gets a text of its own.
    // The content must still be fetched once and then count as stored.
    folder.EditVersions([](Versions& versions) { --versions.version, versions.fingerprint = "edited"; });
    expectLaunch(778, 1);
    expectLaunch(778, 0);
}

// The rebuilt app is a copy of the baked data with another fingerprint and with settings that cost
// 321, while its version number stays as it was.
TEST(StartupContent, ARebuiltAppReplacesTheStoredContentWithoutANewVersion) {
    const ServerFolder edited;
    edited.Publish(321);
    const TemporaryFolder rebuilt;
    fs::copy(BakedDataFolder(), rebuilt.Path(), fs::copy_options::recursive);
    auto versions = JSON::Parse<Versions>(ReadFile(rebuilt / ResourcePaths::kVersions));
    versions.fingerprint = "edited";
    WriteFile(rebuilt / ResourcePaths::kVersions, JSON::Stringify(versions));
    WriteFile(rebuilt / ResourcePaths::kSettings, ReadFile(edited.content / StoragePaths::SettingsFor(-1)));

    const Device device;
    EXPECT_EQ(Launched(device).RefillCost(), BuiltInRefillCost());
    // The same data folder under other resources is what an updated app finds on a device. The
    // stored settings have to give way although their version is no lower.
    EXPECT_EQ(Launched({.dataFolder = device.folder.Path(), .resourceFolder = rebuilt.Path()}).RefillCost(), 321);
}

TEST(StartupContent, DamagedFilesOnTheDeviceGiveWayToTheBuiltInOnes) {
    // Damages one kind of file per round, on a fresh device, so that a round cannot lean on the
    // repair of another.
    for (const char* prefix :
         {"Settings_SpreadsheetSettings", "Settings_KestrelRageSettings", "Versions", "String_kestrelVersions"}) {
        SCOPED_TRACE(prefix);
        const Device device;
        {
            // The braces end this launch before the files are touched, so the damage is not
            // overwritten by a game still running.
            const Launched firstStart(device);
        }
        int damaged = 0;
        // The list of files is complete before the first write, so writing cannot disturb the walk
        // through the folders.
        for (const fs::path& file : std::vector<fs::path>(fs::recursive_directory_iterator(device.folder.Path()), {})) {
            // JSON that breaks off with its object and array still open. The stem is the file name
            // without its extension and must match exactly.
            if (file.stem() == prefix) WriteFile(file, "{\"Ads\": ["), ++damaged;
        }
        // Zero would mean that the file is now called something else and the test had damaged
        // nothing.
        ASSERT_EQ(damaged, 1);
        {
            Launched game(device, {}, [](Launched& starting) { starting.AllowErrors(); });
            EXPECT_EQ(game.RefillCost(), BuiltInRefillCost());
            EXPECT_TRUE(game.HasFirstLevel());
        }
        // Errors are not allowed in this launch, so damage left behind by the one before would
        // show.
        EXPECT_NO_THROW(Launched{device}) << "it is mended for good";
    }
}

TEST(StartupContent, ADamagedBoardDatabaseIsSetAsideAndReplacedAtThatStart) {
    // Spoils the raw bytes of the file. The function is captured by value because it is called
    // long after this lambda has returned.
    const auto rewrite = [](std::function<std::string(std::string)> spoil) {
        return [spoil](const fs::path& file) { WriteFile(file, spoil(ReadFile(file))); };
    };
    // Leaves a sound SQLite file with wrong contents. The connection is a temporary that closes at
    // the end of the statement, before the file's bytes are read for comparison.
    const auto run = [](std::string sql) {
        return [sql](const fs::path& file) { SqliteDatabase(file, SqliteDatabase::Access::ReadWrite).Execute(sql); };
    };
    const struct {
        const char* damage;
        std::function<void(const fs::path&)> spoil;
    } cases[] = {
        {"empty", rewrite([](const std::string&) { return std::string(); })},
        {"cut short", rewrite([](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); })},
        {"flipped bytes", rewrite([](std::string bytes) {
             // An SQLite file begins with a header of 100 bytes. Starting behind it at 100, then
             // 197, 294 and so on, leaves the header whole, so the file still passes for a
             // database at first sight.
             for (std::size_t at = 100; at < bytes.size(); at += 97) bytes[at] = static_cast<char>(~bytes[at]);
             return bytes;
         })},
        {"no table", run("DROP TABLE boards")},
        {"a level cut short",
         run("UPDATE boards SET data = substr(data, 1, 20) WHERE id = (SELECT max(id) FROM boards)")},
    };
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    for (const auto& c : cases) {
        // Both ways must lead to a playable board: offline it comes from the app, online from a
        // download.
        for (const bool online : {false, true}) {
            SCOPED_TRACE(std::string(c.damage) + (online ? ", online" : ", offline"));
            const Device device;
            {
                const Launched firstStart(device);
            }
            const fs::path boards = device.folder / "Boards.db";
            c.spoil(boards);
            // Read after the damage and before the launch, because the launch puts a new database
            // in this place.
            const std::string damaged = ReadFile(boards);
            {
                Launched game(device, online ? Online() : LaunchSettings{}, [&](Launched& starting) {
                    starting.AllowErrors();
                    if (online) starting.Serve(backend);
                });
                EXPECT_TRUE(game.HasFirstLevel());
                EXPECT_EQ(game.RequestsFor("boards.bin"), online ? 1 : 0);
                // The damaged file is moved aside byte for byte and not just dropped.
                EXPECT_EQ(ReadFile(device.folder / "Boards.db.damaged"), damaged);
            }
            EXPECT_TRUE(Launched(device).HasFirstLevel()) << "it is mended for good";
        }
    }
}

TEST(StartupContent, ADownloadThatCannotBeWrittenIsNotRecorded) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    const Device device;
    {
        // Gives the device a recorded version, so that the next launch has one to compare with the
        // server's.
        const Launched firstStart(device, backend);
    }
    folder.Publish(777);
    {
        Launched game(device, Online(), [&](Launched& starting) {
            starting.Serve(backend);
            starting.AllowErrors();
            // Set while the launch is being prepared, so the disk is already full when the
            // download is to be written.
            starting.Platform().SetDiskFull(true);
        });
        EXPECT_EQ(game.RefillCost(), BuiltInRefillCost());
        // The recorded version must stay behind the server's. If it had moved on without the
        // files, the last launch would find nothing to do and never reach 777.
        EXPECT_LT(game.Services().Version().Client().version, game.Services().Version().Server()->version);
        EXPECT_TRUE(game.HasFirstLevel());
    }
    EXPECT_EQ(Launched(device, backend).RefillCost(), 777);
}

TEST(StartupContent, APlayerKeepsTheirTestWhileItRunsAndThenTheServerDecides) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    const Device device;
    // Content for test 7 costs 70 and for test 9 costs 90, so the refill cost shows which test the
    // player is in.
    folder.Publish(70, 7);
    folder.Publish(90, 9);
    WriteFile(folder.content / StoragePaths::kTests,
              R"([{"id": 7, "percentage": 1000000, "target": 0}, {"id": 9, "percentage": 100, "target": 1}])");
    std::string token;
    {
        Launched game(device, backend);
        EXPECT_EQ(game.RefillCost(), 70);
        // The slash and the space have to be escaped in an address: "a/b c" becomes "a%2Fb%20c" in
        // the request further down.
        game.State().userId = "a/b c";
        game.ApplicationServices().GameStateService().Save();
        // Kept for the request below, which speaks for this device when no game is running.
        token = game.ApplicationServices().Framework().Profile().DeviceToken();
    }
    // Offline there is no list of tests to consult, so the 7 comes from the device.
    EXPECT_EQ(Launched(device).Services().AbTest().TestId(), 7) << "without the list";

    // Test 7 is over once it is missing from the list. The request then names 9 as the player's
    // test at the server, and the next launch has to follow with 90.
    WriteFile(folder.content / StoragePaths::kTests, R"([{"id": 9, "percentage": 100, "target": 1}])");
    backend.Handle({"PUT",
                    "/game/abtest/a%2Fb%20c/",
                    {{"Authorization", Online().serverSecret}, {"X-Device-Token", token}},
                    R"({"id": 9})"});
    EXPECT_EQ(Launched(device, backend).RefillCost(), 90);

    // With no test left, the player goes back to the ordinary content.
    WriteFile(folder.content / StoragePaths::kTests, "[]");
    EXPECT_EQ(Launched(device, backend).RefillCost(), BuiltInRefillCost());
}

TEST(StartupContent, ARemoteFeatureIsFetchedKeptThroughABadEditAndWithdrawn) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    const Device device;
    // Takes a temporary game, which lives until the end of the caller's full expression, long
    // enough to look at its settings.
    const auto hasGrandPrix = [](Launched&& game) {
        return game.ApplicationServices().SettingsService().Content().goldenGrandPrix != nullptr;
    };
    folder.SetFeature("GoldenGrandPrix", kGrandPrixFeature);
    EXPECT_TRUE(hasGrandPrix(Launched(device, backend)));
    // Offline, so the feature can come from nowhere but the device.
    EXPECT_TRUE(hasGrandPrix(Launched(device)));

    // A date that cannot be read spoils the edit as a whole, and the feature fetched earlier
    // stays.
    folder.SetFeature("GoldenGrandPrix", R"([{"startDate": "never"}, {}])");
    EXPECT_TRUE(hasGrandPrix(Launched(device, backend)));

    // This parses well but holds no event, so it counts as a withdrawal and not as a bad edit.
    folder.SetFeature("GoldenGrandPrix", "[{}]");
    EXPECT_FALSE(hasGrandPrix(Launched(device, backend)));
}

TEST(StartupContent, TheRemoteSettingsAreStoredAgainOnlyWhenTheyChange) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    const Device device;
    const auto hasGrandPrix = [](Launched&& game) {
        return game.ApplicationServices().SettingsService().Content().goldenGrandPrix != nullptr;
    };
    const fs::path stored = device.folder.Path() /
                            (ILocalStorageService::FileName<Settings>(GameConfig::kKestrelRageSettingsFile) + ".bin");
    // Sets the file's time back by a day, launches, and reports whether the time changed, together
    // with what the launch found. A whole day leaves no doubt about clock steps too small to see.
    const auto storedAgain = [&](const std::function<bool()>& launch) {
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(stored, longAgo);
        const bool hasIt = launch();
        return std::pair{fs::last_write_time(stored) != longAgo, hasIt};
    };
    {
        // The file has to exist before storedAgain can set its time.
        const Launched firstStart(device, backend);
    }
    // Writing the same settings again would change the time too, so this shows that the game
    // compares before it stores.
    EXPECT_FALSE(storedAgain([&] { return hasGrandPrix(Launched(device, backend)); }).first) << "nothing changed";

    folder.SetFeature("GoldenGrandPrix", kGrandPrixFeature);
    EXPECT_EQ(storedAgain([&] { return hasGrandPrix(Launched(device, backend)); }), std::pair(true, true));
    EXPECT_EQ(storedAgain([&] { return hasGrandPrix(Launched(device)); }), std::pair(false, true)) << "offline";

    // A withdrawal is a change like any other: the file is written once more, and the offline
    // launch after it no longer finds the feature.
    folder.SetFeature("GoldenGrandPrix", "[{}]");
    EXPECT_EQ(storedAgain([&] { return hasGrandPrix(Launched(device, backend)); }), std::pair(true, false));
    EXPECT_FALSE(hasGrandPrix(Launched(device))) << "the withdrawal was stored";
}

TEST(StartupContent, APromotionDrawnWithBuiltInArtLeavesTheDownloadStepWhole) {
    const ServerFolder folder;
    const Server::Backend backend(folder.Options());
    folder.Publish([](Settings& settings) {
        // On for ever, so due at every start, and shown in the popup that may have art of its own.
        auto calendar = std::make_shared<PromoCalendar>();
        calendar->id = 1;
        // Ties the calendar entry to the offer with id 8, which the loop below looks up. If no
        // offer had that id, the loop would change nothing.
        calendar->promoOfferId = 8;
        // Replaces all rows, so no other promotion can take part.
        settings.promoCalendar = Rows<PromoCalendar>{calendar};
        for (const auto& offer : RowsOf(settings.promoOffer)) {
            if (offer->id != calendar->promoOfferId) continue;
            offer->popupType = PromoPopupType::Generic;
            offer->popupSkin = "Promo/PromoSpring";
            offer->popupIcon = "UI/Fuel";
        }
    });
    const Device device;
    std::vector<bool> downloads;
    const auto launch = [&] {
        // Declared before the game, so it is destroyed after it and the subscription holds for the
        // whole launch.
        const Lifetime watching;
        Launched game(device, Online(), [&](Launched& starting) {
            starting.Serve(backend);
            // Subscribed before the start, because the services do not exist yet. Once they are
            // ready, the inner subscription follows the download step and ends with the services'
            // own life.
            starting.App().OnServicesReady().Subscribe(watching, [&](ICarServices& services) {
                services.UpdateService().DownloadAddressablesPromise().OnCompleted().Subscribe(
                    services.Life(), [&](bool succeeded) { downloads.push_back(succeeded); });
            });
        });
    };
    launch();  // a first start skips the step
    // Drops whatever the first start noted, so that the list speaks for the second launch alone.
    downloads.clear();
    launch();
    // One entry that is true: the step finished once and did not fail.
    EXPECT_EQ(downloads, std::vector{true});
}

TEST(StartupContent, OnlyAReadableDemandForcesAnUpdate) {
    // An update can be demanded by the versions file or by the feature, where a null pointer
    // stands for not published. "999.0.0" forces one while "999" does not, as it lacks the three
    // parts. With "0.0.0" the versions file demands nothing, so the outcome rests on the feature,
    // which needs a second row with a readable number.
    const struct {
        std::string bundleVersion;
        const char* forceUpdate;
        bool forced;
    } cases[] = {
        {std::string(BuildVersion()), nullptr, false},
        {"999.0.0", nullptr, true},
        {"999", nullptr, false},
        {"0.0.0", R"([{}, {"UpdateCoinsQuantity": 50}])", true},
        {"0.0.0", "[{}]", false},
        {"0.0.0", "[{}, null]", false},
        {"0.0.0", R"([{}, {"UpdateCoinsQuantity": "many"}])", false},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that a feature set for one does not reach the next.
        const ServerFolder folder;
        const Server::Backend backend(folder.Options());
        folder.EditVersions([&](Versions& versions) { versions.bundleVersion = c.bundleVersion; });
        if (c.forceUpdate != nullptr) folder.SetFeature("ForceUpdate", c.forceUpdate);
        EXPECT_EQ(Launched({}, backend).Services().Version().ApplicationNeedUpdate(), c.forced)
            << c.bundleVersion << " " << (c.forceUpdate != nullptr ? c.forceUpdate : "");
    }
}

}  // namespace

}  // namespace Vantor
