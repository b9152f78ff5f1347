/*
 * Checks how the HUD looks and layers on real screens: the room around the board, the cost of
 * drawing, pieces lifted above the blend, and score labels near the edges. Positions are compared
 * in world units, where y grows upwards and row 0 of the board is at the top. Screenshots are
 * saved along the way, but the checks themselves rest on rectangles, batches and whether a node
 * can be tapped.
 */
#include <gmock/gmock.h>

#include "app/common/contracts/i_car_services.h"
#include "app/game/contracts/i_board_view.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/ui/label.h"
#include "gameplay/field/board_model.h"
#include "tests/journeys/hud/hud_game.h"
#include "tests/journeys/support/popup_cover.h"

namespace Vantor {
namespace {

TEST(HudLook, TheBoardLiesClearOfTheBarsOnEveryScreenAndIsCheapToDraw) {
    // Pairs each level with a different screen shape, from tall and narrow to wide.
    const struct {
        int level;
        PixelSize screen;
    } cases[] = {{24, {540, 960}}, {60, {540, 1200}}, {45, {720, 960}}};
    for (const auto& [level, screen] : cases) {
        HudGame game(level, screen);
        const StoredSolution solution = game.StartWithSolution(level);
        // Plays the opening of the stored solution so that the board is measured and drawn in
        // mid-game. A solution with fewer than four taps makes `at` throw.
        for (std::size_t move = 0; move < 4; ++move) game.Move(solution.taps.at(move));
        game.Run(2.5F);
        game.Screenshot(fmt::format("level_{}", level));

        const IPositionProvider& places = game.Game().View().PositionProvider();
        // GetPosition gives the middle of a cell, so half a cell is added to reach the outer edge
        // of the top and bottom rows.
        const float half = places.GetFieldSize() / 2;
        const Point last{0, game.Game().Model().Dimension().y - 1};
        EXPECT_LT(places.GetPosition({0, 0}).y + half, game.At("MovesLeft").WorldRect().min.y) << level;
        EXPECT_GT(places.GetPosition(last).y - half, game.At("BottomPanel").WorldRect().max.y) << level;

        // The chest's texture serves as the mark of the reward pictures: no batch of a level in
        // play may need it.
        const TextureId rewards = game.GetRuntime().Sprites().Get("UI/Chest").Texture();
        const auto batches = game.GetRuntime().BuildDrawing().Batches();
        EXPECT_LE(batches.size(), 20U);
        for (const auto& batch : batches) EXPECT_THAT(batch.textures, testing::Not(testing::Contains(rewards)));
        // Puts the count in the test report, so that a change below the limit of 20 can be seen
        // too.
        RecordProperty(fmt::format("draw_calls_{}", level), batches.size());
    }
}

TEST(HudLook, ATutorialLiftsAPieceAboveTheBlendAndPointsAtIt) {
    HudGame game;
    game.Start();
    IGameHud& hud = game.Hud();
    game.Services().ViewService().CarView().ShowBlend();
    EXPECT_FALSE(game.CanTap(game.At("ButtonA")));
    for (const auto piece :
         {GameViewElement::RibbonPanel, GameViewElement::ScorePanel, GameViewElement::ObjectivesPanel}) {
        // Lifting a piece and pointing at it are separate calls. The order of this list matters
        // below, since HideLast goes by the latest arrow.
        hud.ChangeLayer(piece, LayerType::TutorialCanvas);
        hud.ArrowHighlight().ActivateOn(piece);
    }
    // Only the joker's slot is lifted, so ButtonA takes taps again while ButtonB stays under the
    // blend.
    hud.ChangeLayer(GameViewElement::JokerBoostPanel, LayerType::TutorialCanvas);
    hud.BoostPanel().ArrowHighlights().ActivateOn(BoostType::JOKER);
    game.Run(0.5F);
    EXPECT_TRUE(game.CanTap(game.At("ButtonA")));
    EXPECT_FALSE(game.CanTap(game.At("ButtonB")));
    game.Screenshot("lifted");

    // A popup over the lesson dims what the lesson has lifted with all the rest.
    game.Views().Popups().Losing().ShowQuitLevel();
    game.WaitFor("QuitLevelPopup");
    game.Run(1);
    game.Screenshot("lifted_under_popup");
    ExpectPopupCoversScreen(game, "a popup over the lesson");
    game.Press(Key::Escape);
    game.WaitUntilGone("QuitLevelPopup");

    // The objectives came last in the loop, so their pointer goes and the score's stays. The
    // joker's arrow belongs to the boost panel's own highlights.
    hud.ArrowHighlight().HideLast();
    game.Step();
    EXPECT_FALSE(game.IsShown("Goals/Pointer"));
    EXPECT_TRUE(game.IsShown("TopPanelScore/Pointer"));

    // Nothing has moved the joker's slot back by hand. The blend covers ButtonA again only if
    // starting a game returns it to its own layer.
    game.Start();
    game.Services().ViewService().CarView().ShowBlend();
    EXPECT_FALSE(game.CanTap(game.At("ButtonA"))) << "the next game finds it put back";
}

// A score over a cell at the board's edge is wider than the cell, and must move in rather than be cut off.
TEST(HudLook, ScoresAtTheBoardsEdgesStayOnScreen) {
    constexpr int kPlowLevel = 41;
    for (const PixelSize screen : {PixelSize{540, 960}, PixelSize{720, 960}}) {
        HudGame game(kPlowLevel, screen);
        const Node canvas = game.Views().Layers().GetPopupCanvas();
        const Rect screenRect = canvas.WorldRect();
        int seen = 0;
        std::vector<std::string> cut;
        // Runs once a frame and notes each score label whose text reaches past the left or right
        // of the canvas. `seen` counts a label again in every frame it lives, so it is not the
        // number of scores.
        const auto look = [&] {
            for (const Ref<Label>& label : canvas.GetAllInChildren<Label>()) {
                if (label->GetNode().Name() != "Score_Child") continue;
                ++seen;
                const Rect box = label->GetNode().WorldRect();
                // Text can be wider than its box, so the text is measured, not the box. Box width
                // over node size turns label units into world units: a text 120 wide in a node of
                // 100 that covers 50 in the world gives 120 * 50 / 100 / 2 = 30, though half the
                // box is 25.
                const float halfText = label->PreferredWidth() * box.Width() / label->GetNode().Size().x / 2;
                if (box.Center().x - halfText < screenRect.min.x || box.Center().x + halfText > screenRect.max.x) {
                    cut.push_back(label->Text());
                    game.Screenshot(fmt::format("edge_scores_{}x{}", screen.x, screen.y));
                }
            }
        };
        // The labels come and go while the solution plays, so they are looked at after every frame
        // and not just at the end.
        const auto sub = game.GetRuntime().EachEndOfFrame(game.ApplicationServices().Life(), [&](float) { look(); });
        game.PlaySolution(kPlowLevel);
        game.WaitForResult();
        // With no label found, `cut` would be empty too and the next check would prove nothing.
        EXPECT_GT(seen, 0);
        EXPECT_THAT(cut, testing::IsEmpty()) << screen.x << "x" << screen.y;
    }
}
}  // namespace
}  // namespace Vantor
