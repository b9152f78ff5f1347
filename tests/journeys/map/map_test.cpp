/*
 * Drives the map of a running game with taps, drags and the wheel, and calls the map's own
 * controllers where a test needs a particular state. Each test starts its own game at a chosen
 * level, with the map shown and input active, and then checks such things as the camera, the last
 * level chosen or the active objects on the map. The camera coasts and the avatar walks over game
 * time, so the tests run frames between an action and the result they expect.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/play/contracts/i_level_service.h"
#include "app/play/contracts/i_unlock_service.h"
#include "app/state/contracts/i_board_service.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/popups_manager.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/journeys/map/map_game.h"

namespace Vantor {
namespace {

Vec2 OnScreen(MapGame& game, Vec2 world) {
    return game.GetScene().GetCamera().WorldToScreen(world);
}

TEST(Map, OnlyAnUnlockedLevelInPlainSightCanBeChosen) {
    MapGame game(37);
    game.TapLevel(38);
    EXPECT_EQ(game.Map().LastLevel(), 37) << "locked";

    // With level 37 alone enabled, 36 is refused although it is unlocked. The blockade has to be
    // lifted again, or the taps on 36 further down would be refused for this reason and not for
    // their own.
    game.Map().InputBlockade().EnableOnly(37);
    game.TapLevel(36);
    EXPECT_EQ(game.Map().LastLevel(), 37) << "blocked";
    game.Map().InputBlockade().EnableAll();

    // Puts the top edge of the view 0.1 units above the button of level 36: the edge is the
    // camera's height plus the orthographic size, which leaves 36's height + 0.1.
    game.LookAt(game.PlaceOf(36).y - game.GetScene().GetCamera().OrthographicSize() + 0.1F);
    game.TapLevel(36);
    EXPECT_EQ(game.Map().LastLevel(), 37) << "behind the top bar";

    game.LookAt(game.PlaceOf(36).y);
    const Vec2 button = OnScreen(game, game.PlaceOf(36));
    // The press starts right on the button, but the finger travels 60 pixels before it lifts, so
    // it counts as a drag. The run after it lets the coast die down before the next tap.
    game.DragAt(button, button + Vec2(0, 60));
    game.Run(3);
    EXPECT_EQ(game.Map().LastLevel(), 37) << "dragged along";

    // The same level opens once nothing stands in the way, which shows that the refusals above
    // came from their own causes.
    game.TapLevel(36);
    EXPECT_EQ(game.Map().LastLevel(), 36);
    EXPECT_TRUE(game.Views().Popups().Manager().Active());
}

TEST(Map, FollowsTheFingerCoastsAndStopsAtItsEnds) {
    MapGame game(37);
    MapScreen& map = game.Map();
    const Vec2 screen = game.GetScene().GetCamera().ScreenSize();
    // From high to low is half the screen's height. The view is twice the orthographic size tall,
    // so such a drag moves the camera by exactly one orthographic size.
    const Vec2 high = screen * Vec2(0.9F, 0.75F);
    const Vec2 low = screen * Vec2(0.9F, 0.25F);
    const float halfScreen = game.GetScene().GetCamera().OrthographicSize();

    const float start = map.CameraY();
    game.Pointer(InputEvent::Type::PointerDown, high);
    game.Pointer(InputEvent::Type::PointerMove, low);
    // The finger rests before it lifts. The drag further down lifts without this pause, and there
    // the map coasts on.
    game.Run(0.3F);
    game.Pointer(InputEvent::Type::PointerUp, low);
    game.Run(1);
    EXPECT_NEAR(map.CameraY(), start + halfScreen, 0.01F) << "a finger that has come to rest throws nothing";

    game.DragAt(high, low);
    const float released = map.CameraY();
    game.Run(2);
    const float rested = map.CameraY();
    EXPECT_GT(rested, released + 2);

    game.Wheel("MapScreen", -2);
    game.Run(2);
    EXPECT_LT(map.CameraY(), rested - 2);

    for (int i = 0; i < 12; ++i) game.DragAt(high, low, 2);
    // At the upper end the top edge of the view, half a screen above the camera, lies one
    // segment's height above the button of level 120.
    EXPECT_FLOAT_EQ(map.CameraY(), game.PlaceOf(120).y - halfScreen + MapInfoProvider::kMapSize);
    // Below the first level, the progress event's button has room.
    const float lowest = map.GetCameraRange().x;
    EXPECT_LT(lowest, 0);
    for (int i = 0; i < 25; ++i) game.DragAt(low, high, 2);
    EXPECT_EQ(map.CameraY(), lowest);

    // With input off the same drag, which would otherwise lead up from the lower end, must leave
    // the camera where it is.
    game.Services().InputService().Deactivate();
    game.DragAt(high, low);
    EXPECT_EQ(map.CameraY(), lowest);
}

TEST(Map, ACoastMovesItByWholePixelsAsFarAsASmoothOneWouldGo) {
    MapGame game(37);
    MapScreen& map = game.Map();
    const Camera& camera = game.GetScene().GetCamera();
    // World units to one screen pixel, used to turn camera moves into pixels.
    const float pixel = camera.ViewSize().y / camera.ScreenSize().y;
    // Smoothly, each frame's move is the last one slowed down, so a coast adds up to its first move times this.
    const float frameSeconds = game.Platform().Clock().FrameSeconds();
    const float slowed = 1 - 5 * frameSeconds;
    // This is the sum of slowed + slowed² + ..., the moves that follow the first. At 60 frames a
    // second slowed is 11/12 and the sum is 11, so the throw below, with a first move of 7 * 11/12
    // pixels, goes on for about 70.6.
    const float firstMoves = slowed / (1 - slowed);
    const int longAfterItRests = static_cast<int>(25 / frameSeconds);
    const Vec2 finger = glm::round(camera.ScreenSize() * Vec2(0.75F, 0.5F));  // on the map, beside the icons

    const struct {
        const char* what;
        std::function<void()> start;
        float pixels;  // the smooth coast's move in its first frame, up the map
    } coasts[] = {
        {"a throw of 7 pixels a frame",
         [&] {
             game.Pointer(InputEvent::Type::PointerDown, finger);
             for (int i = 1; i <= 4; ++i) game.Pointer(InputEvent::Type::PointerMove, finger - Vec2(0, 7 * i));
             game.Pointer(InputEvent::Type::PointerUp, finger - Vec2(0, 28));
         },
         7 * slowed},
        {"two notches of the wheel", [&] { game.Wheel("MapScreen", -2); }, -0.02F * camera.ScreenSize().y * slowed},
    };
    for (const auto& coast : coasts) {
        SCOPED_TRACE(coast.what);
        coast.start();
        // Read after the input has been sent, so the distance measured is what the coast still
        // covers from here.
        const float start = map.CameraY();
        float last = start;
        int fractional = 0;
        for (int frame = 0; frame < longAfterItRests; ++frame) {
            game.Step();
            const float moved = (map.CameraY() - last) / pixel;
            last = map.CameraY();
            // The count goes up for every frame that moves by a fraction of a pixel, but the first
            // alone is reported, so a broken coast does not flood the output. The 0.01 allows for
            // float rounding.
            if (std::abs(moved - std::round(moved)) > 0.01F && fractional++ == 0)
                ADD_FAILURE() << "frame " << frame << " moved " << moved << " pixels";
        }
        EXPECT_EQ(fractional, 0);
        // Whole-pixel moves can't match the smooth sum exactly, so one pixel of difference is
        // allowed.
        EXPECT_NEAR((last - start) / pixel, coast.pixels * firstMoves, 1);
    }
}

TEST(Map, ThePlayerHasOneAvatarWhicheverWayTheLevelChanges) {
    MapGame game(37);
    // One step up from 37, then back down below it: the avatar must move to the new level both
    // times, without leaving a second one behind.
    for (const int level : {38, 36}) {
        game.Services().LevelService().UnlockLevelsAndSetStars(level, 1);
        game.Step();
        const std::vector<Node> avatars = game.OnMap("MapPlayer");
        ASSERT_EQ(avatars.size(), 1U);
        EXPECT_NEAR(avatars[0].Position().y, game.PlaceOf(level).y + 1.04F, 0.001F);
        EXPECT_TRUE(game.Map().AvatarController().AvatarExists());
    }
}

TEST(Map, AWalkCallsBackOnceEvenIfTheAvatarGoesOnTheWay) {
    MapGame game(37);
    AvatarController& avatar = game.Map().AvatarController();
    int arrivals = 0;
    // Sets the avatar back to level 36, one below the player's, so that the walk to 37 has a way
    // to go.
    avatar.SetToLastPosition();
    EXPECT_NEAR(game.OnMap("MapPlayer").at(0).Position().y, game.PlaceOf(36).y + 1.04F, 0.001F);
    avatar.AnimateFull([&] { ++arrivals; });
    game.Run(0.2F);
    // Reloads the map 0.2 seconds into the walk. The callback must still come, and come once,
    // since whoever waits for the arrival would otherwise wait on.
    game.Map().ReloadMap({});
    game.Run(1);
    EXPECT_EQ(arrivals, 1);

    game.Map().MapManager().Destroy();
    avatar.SetToLastPosition();
    avatar.AnimateFull([&] { ++arrivals; });
    game.Run(0.3F);
    // An avatar that has arrived stands 1.04 above its button, so a height below 37's + 1 means
    // that it is still walking. By 0.7 seconds in all it has called back.
    EXPECT_LT(game.OnMap("MapPlayer").at(0).Position().y, game.PlaceOf(37).y + 1) << "on its way";
    game.Run(0.4F);
    EXPECT_EQ(arrivals, 2);
}

TEST(Map, TheEpisodeBannerStaysWhileItCanStillBeSeenFromBelowTheScreen) {
    MapGame game(18, {}, {540, 960});
    game.LookAt(game.PlaceOf(31).y);
    const float banner = game.OnMap("MapBannerBlock").at(0).Position().y;
    const float half = game.ApplicationServices().GetScene().GetCamera().OrthographicSize();
    const struct {
        float cameraY;
        bool shown;
    } cases[] = {{banner, true}, {banner + half + 3, true}, {banner + half + 4, false}, {banner - half - 1, false}};
    for (const auto& c : cases) {
        game.Map().SetCameraY(c.cameraY);
        game.Step(2);
        EXPECT_EQ(game.OnMap("MapBannerBlock").size(), c.shown ? 1U : 0U) << c.cameraY - banner;
    }
}

TEST(Map, ItsEndHasOneOfEachPieceAfterManyVisitsAndLeadsToTheEndlessLevels) {
    MapGame game(121);
    // Each round leaves the map and enters it again, so pieces that were added without removing
    // the old ones, or scaled on top of an earlier scale, would show up in the checks below.
    for (int visit = 0; visit < 3; ++visit) {
        game.Views().Screens().ShowMenu(SubScreenType::Settings);
        game.Run(1);
        game.ShowMap();
    }
    for (const char* piece : {"CouldVeil", "MapLvlEndless", "MapPlayer"})
        EXPECT_EQ(game.OnMap(piece).size(), 1U) << piece;
    for (const auto& [piece, scale] : {std::pair{"CouldVeil", 1.61F}, {"MapLvlEndless", 1.6F}, {"MapLvlSR", 1.6F}}) {
        for (const Node node : game.OnMap(piece)) EXPECT_EQ(node.LocalScale(), Vec3(scale, scale, 1)) << piece;
    }
    EXPECT_TRUE(game.OnMap("MapBannerBlock").empty());
    EXPECT_FALSE(game.IsShown("IconKeyWindow_2.0"));

    // The first endless level follows the 120 of the road, so it is expected as last level 121.
    game.Map().SetLastLevelFromEndlessLevels(1);
    game.TapWorld(game.Map().Provider().EndlessLevelButtonPosition(true));
    EXPECT_EQ(game.Map().LastLevel(), 121);
    game.Tap("ButtonPlayNoFreeMoves");
    game.WaitForIntro();
    EXPECT_FALSE(game.Map().MapParent().ActiveSelf());
}

TEST(Map, ABoardOfANewerFormatOpensNothingAndGivesInputBack) {
    MapGame game(37);
    // One past the newest format this game knows, set on the board that the service holds for the
    // player's level.
    game.ApplicationServices().BoardService().GetBoard(37)->boardData->conversion = kCurrentBoardConversion + 1;
    // Input is locked before the level is opened, so the refusal itself has to unlock it. If it
    // didn't, or if the blend stayed up, the player would be stuck on the map.
    game.Map().LockInput();
    game.Map().PlayLastAvailable();
    EXPECT_TRUE(game.Services().InputService().IsActive());
    EXPECT_FALSE(game.Views().CarView().Blend().Go().ActiveInHierarchy());
}

TEST(Map, TheGaragesBadgeStaysUntilTheGarageHasBeenIntroduced) {
    MapGame game(18);
    IUnlocker& garage = game.ApplicationServices().UnlockService().Garage();
    // Unlocking goes through two states: in View the badge is still on the road, and Full removes
    // it both from the scene and from the map's holder of elements.
    garage.Unlock(UnlockState::View);
    EXPECT_EQ(game.OnMap("MapLvl_Booster").size(), 1U);
    garage.Unlock(UnlockState::Full);
    EXPECT_TRUE(game.OnMap("MapLvl_Booster").empty());
    EXPECT_FALSE(game.Map().ElementsHolder().Contains(MapElementType::Garage));
}

}  // namespace
}  // namespace Vantor
