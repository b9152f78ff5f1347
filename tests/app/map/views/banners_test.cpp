/*
 * Checks the map's banner button and the banner shown after the last level, using nodes made from
 * their templates. The button is fed input states directly, and each state must run its own
 * callback and set the pressed or regular look. The banner is placed under a map node, read
 * through its references, and then hidden to see which parts are switched off.
 */
#include <gtest/gtest.h>

#include "app/assets/prefab_service.h"
#include "app/map/views/episodes/banner_grand_prix.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

struct MapBanners : testing::Test, TestViews {
    Node parent = services.PrefabService().New("Map");
};

TEST_F(MapBanners, AButtonLooksPressedWhileTheFingerIsOnItAndOnlyAClickRunsTheClick) {
    const Node object = driver.GetRuntime().Templates().Instantiate("MapBannerGrandPrix").At("JoinButton");
    // The callbacks hold a reference to this string, so it is declared before the button and
    // outlives it.
    std::string heard;
    BannerButton button(views, [&] { heard += "hit "; }, [&] { heard += "out "; }, [&] { heard += "click "; });
    button.SetGo(object);
    button.Show();
    const auto parts = object.GetOrAdd<BannerButtonRefs>();
    // The steps run in order on one button, so each starts from the look the last one left. Hit
    // has to come before Click for the pressed look to be there to keep, and None then releases it
    // without a callback.
    const struct {
        InputButton::State state;
        const char* heard;
        bool pressed;
    } steps[] = {
        {InputButton::State::Hit, "hit ", true},
        {InputButton::State::Out, "out ", false},
        {InputButton::State::Hit, "hit ", true},
        {InputButton::State::Click, "click ", true},  // the look stays as it was
        {InputButton::State::None, "", false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.state));
        // Cleared at each step, so that `heard` holds what this state alone has run.
        heard.clear();
        button.OnButtonClicked(step.state);
        EXPECT_EQ(heard, step.heard);
        EXPECT_EQ(parts->down.ActiveSelf(), step.pressed);
        EXPECT_EQ(parts->depressed.ActiveSelf(), !step.pressed);
        // Two marker nodes give the content's place for each look. Both position and scale must
        // follow the marker.
        const Node place = step.pressed ? parts->pressedState : parts->regularState;
        EXPECT_EQ(parts->buttonContent.Position(), place.Position());
        EXPECT_EQ(parts->buttonContent.LocalScale(), place.LocalScale());
    }

    // Hidden, it forgets its actions.
    button.Hide();
    heard.clear();
    button.OnButtonClicked(InputButton::State::Click);
    EXPECT_EQ(heard, "");
}

TEST_F(MapBanners, TheLastLevelsBannerEncouragesAndHidingClearsItsLayout) {
    BannerGrandPrixOff banner(views);
    banner.ShowAt(parent, {0, 4});
    const Node go = banner.Go();
    const auto parts = go.GetOrAdd<BannerGrandPrixRefs>();
    EXPECT_EQ(go.LocalPosition().y, 4);
    EXPECT_TRUE(parts->callout.ActiveSelf());
    EXPECT_TRUE(parts->motivationalTextObject.ActiveSelf());
    EXPECT_EQ(parts->motivationalText->Text(), "You have reached the end of the road. What a drive!");
    // With no event to join, the parts for playing and ranking must all be off. The name in the
    // message tells which one was left on.
    for (const Node off :
         {parts->timer, parts->joinButton, parts->playerStripe, parts->buttonAdditions, parts->leaderboardButton}) {
        EXPECT_FALSE(off.ActiveSelf()) << off.Name();
    }

    banner.Hide();
    EXPECT_FALSE(parts->motivationalTextObject.ActiveSelf());
    EXPECT_TRUE(parts->callout.ActiveSelf()) << "the callout keeps its state";
}

}  // namespace
}  // namespace Vantor
