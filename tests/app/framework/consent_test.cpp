/*
 * Plays the player's part in the consent dialogs and checks what the answers set free. The fixture
 * is itself the presenter: it notes each dialog and keeps the callback that closes it, so a test
 * can answer later, at once or not at all. Checks for consent wait for that answer, and held data
 * goes out before they end. Answers are kept in the device's store, which outlasts a restart of
 * the services.
 */
#include "app/framework/gdpr_cache.h"
#include "app/framework/z_policy_guard.h"
#include "tests/app/framework/framework_test.h"

namespace Vantor {
namespace {

struct ConsentTest : testing::Test, FrameworkDevice, IConsentPresenter {
    // The presenter is bound to `life`, so renewing `life` takes it away.
    ConsentTest() { guard.Presenter().Set(life, *this); }

    void ShowConsent(ConsentDialog dialog, std::function<void(ConsentAnswer)> onClosed) override {
        shown.push_back(dialog);
        close = onClosed;
        // Answers while the guard is still inside its call to show the dialog.
        if (answerAtOnce) onClosed(*answerAtOnce);
    }

    ZPolicyGuard& guard = framework.PolicyGuard();
    std::vector<ConsentDialog> shown;
    std::function<void(ConsentAnswer)> close;
    std::optional<ConsentAnswer> answerAtOnce;
};

TEST_F(ConsentTest, AcceptingSendsWhatWasHeldAndEndsEveryCheckOnce) {
    driver.AllowErrors();
    Texts seen;
    GdprCache<std::string> cache(services.Life(), Late<ZEBWrapper>(services),
                                 [&](const std::string& item) { seen.push_back(item); });
    cache.Init();
    cache.Add("a", [](std::string& item) { item += "!"; });
    // An edit that throws costs only its own item: b is still delivered after it.
    cache.Add("bad", [](std::string&) { throw std::runtime_error("broken"); });
    cache.Add("b");
    services.ZEB().Events().OnGdprPopupHide().Subscribe(life, [&](bool) { seen.push_back("hidden"); });
    services.ZEB().CheckConsent(life, [&] { seen.push_back("first"); });
    services.ZEB().CheckConsent(life, [&] { seen.push_back("second"); });
    EXPECT_EQ(seen, Texts{});
    EXPECT_FALSE(guard.IsPolicyFlowEnded());

    close({.accepted = true});
    cache.Add("c");
    // New services on the same process and store stand for a restart. They find the stored answer
    // and open no second dialog.
    TestServices restarted(process);
    AddFramework(restarted);
    restarted.ZEB().CheckConsent(life, [&] { seen.push_back("restarted"); });

    // Held items come first, then the popup's hiding, then the two waiting checks in the order
    // they were made. c passes straight through because consent is there by then.
    EXPECT_EQ(seen, (Texts{"a!", "b", "hidden", "first", "second", "c", "restarted"}));
    EXPECT_EQ(shown, std::vector{ConsentDialog::Gdpr});
    EXPECT_EQ(process.Platform().Store().GetInt("ZEBAnalyticsConsentSensitiveDataV2"), 1);
}

TEST_F(ConsentTest, AnAcceptanceInsideTheCheckIsNotMissed) {
    int accepted = 0;
    services.ZEB().OnGdprAccepted().Subscribe(life, [&] { ++accepted; });
    answerAtOnce = {.accepted = true};
    // The acceptance is raised before this call returns, so only a subscription made earlier can
    // see it. An empty callback is allowed.
    services.ZEB().CheckConsent(life, {});
    EXPECT_EQ(accepted, 1);
}

TEST_F(ConsentTest, OnlyTheFirstAnswerCanRaiseTheAcceptance) {
    services.ZEB().OnGdprAccepted().Subscribe(life, [] { FAIL(); });
    process.Platform().Store().SetInt(ZPolicyGuard::kCmpTestModeKey, 1);
    services.ZEB().CheckConsent(life, {});
    close({});
    guard.ShowCMPOptionsForm();
    // A later change of mind updates both consents but does not raise the event, which would fail
    // the test.
    close({.accepted = true, .personalizedAds = true});
    EXPECT_TRUE(services.ZEB().GdprAccepted());
    EXPECT_TRUE(services.ZEB().PersonalizedAdsAccepted());
}

TEST_F(ConsentTest, WithNobodyToAskTheFlowEndsWithoutConsent) {
    // Drops the presenter set in the constructor; the same `life` can be used again right away.
    life.Renew();
    bool ended = false;
    services.ZEB().CheckConsent(life, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_FALSE(services.ZEB().GdprAccepted());
}

TEST_F(ConsentTest, PersonalisedAdsAreAskedOnceAndOnlyChangesAreAnnounced) {
    Start();
    std::vector<bool> changes;
    guard.OnPersonalizedAdsConsentChanged().Subscribe(life, [&](bool consent) { changes.push_back(consent); });
    ASSERT_TRUE(guard.TryShowPersonalizedAdsPopup());
    // Refused while the popup is open, and again below once it has been answered, even though the
    // answer was no.
    EXPECT_FALSE(guard.TryShowPersonalizedAdsPopup());
    close({});
    EXPECT_FALSE(guard.TryShowPersonalizedAdsPopup());
    for (const bool isOn : {false, true, true}) services.ZEB().SetPersonalizedAdsConsent(isOn);
    // The refusal and the `false` after it make one announcement between them, and the second
    // `true` makes none.
    EXPECT_EQ(changes, (std::vector{false, true}));
    EXPECT_EQ(shown, std::vector{ConsentDialog::PersonalizedAds});
}

TEST(Consent, WithoutAPolicyConfigurationTheFlowStillEnds) {
    const TemporaryFolder resources;
    for (const auto& entry : std::filesystem::directory_iterator(BakedDataFolder())) {
        using enum std::filesystem::copy_options;
        // The configuration is copied because it is edited below; through a link, that edit would
        // change the shared resources. Everything else is only linked.
        if (entry.path().filename() == "config") {
            std::filesystem::copy(entry, resources / "config", recursive);
        } else {
            std::filesystem::create_symlink(entry, resources / entry.path().filename());
        }
    }
    const std::filesystem::path file = resources / "config/framework.json";
    // Renaming the section hides it from the guard while the file stays valid JSON.
    WriteFile(file, ReplaceAll(ReadFile(file), "PolicyGuardConfig", "Unused"));

    FrameworkDevice device({.resourceFolder = resources.Path()});
    bool ended = false;
    device.services.ZEB().CheckConsent(device.life, [&] { ended = true; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(CountContaining(device.driver.Errors(), "no policy configuration"), 1);
}

}  // namespace
}  // namespace Vantor
