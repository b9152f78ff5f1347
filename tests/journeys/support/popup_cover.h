#pragma once

#include <string_view>
#include <vector>

#include "engine/platform/geometry.h"
#include "engine/ui/label.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {

/// Holds that the open popup and its dimming cover the whole screen below: nothing of that screen may be drawn over
/// the dimming but what `lifted` names (paths of parts that a lesson lifts through it on purpose). What is lifted, and
/// what of the popup stands beside its card (its coin counter), leaves the card, its title, texts and buttons whole.
/// Fails naming every element that stands over the dimming or on the card, with `name`.
void ExpectPopupCoversScreen(RunningGame& game, std::string_view name,
                             const std::vector<std::string_view>& lifted = {});

/// Holds that the map's icons, in their columns and beside them, leave what `inSight` holds (the level buttons that
/// can be tapped, the badges of the features that open on the road) whole, that the columns keep out of the width of
/// `besideTheRoad` (the scenery that the road passes, which the camera can bring to any column's height), and that the
/// icons stand clear of each other. An icon lies on what the player looks for where their boxes meet, or `bySight` only
/// where both show in the picture. Nothing of the icons, nor what takes their taps, reaches onto a button of the menu's
/// bars, and a tap at the middle of each of those buttons reaches it. Fails naming each icon and what it lies on, with
/// `name`.
void ExpectMapIconsClear(RunningGame& game, const std::vector<Engine::Node>& inSight,
                         const std::vector<Engine::Node>& besideTheRoad, std::string_view name, bool bySight = false);

/// Holds that each icon of the map's two columns shows its round button, its title and its time's pill apart from each
/// other and from the parts of the icons beside it, with a gap that the eye sees, and that none of them reaches past
/// its column's sides, which keep their margin from the window's. Fails naming each part and what it meets, with
/// `name`.
void ExpectMapIconPartsApart(RunningGame& game, std::string_view name);

/// Holds that nothing of `over` is drawn on what `kept` holds, as the player's car on the map on the badges of the road
/// and their padlocks. Fails naming each part and what it lies on, with `name`.
void ExpectClearOf(RunningGame& game, Engine::Node over, const std::vector<Engine::Node>& kept, std::string_view name);

/// Holds that every pixel of the letters of `words` lies on `ground`, as seen in a picture without them: a label that
/// reaches onto a rim, a lip or a neighbour's picture fails.
void ExpectWordsOnTheirGround(RunningGame& game, Engine::Label& words, Engine::Color ground, std::string_view name);

/// Holds that the hand of a lesson says `words` beside it, in the window, clear of the hand and of `pointedAt`, what
/// the hand shows, and standing apart from every button of `screen`.
void ExpectHandSays(RunningGame& game, Engine::Rect pointedAt, std::string_view words, std::string_view name,
                    Engine::Node screen = {});

/// Holds that nothing drawn stands over a button in one of the parts of `root` but that part's own, as the badge on
/// its corner.
void ExpectButtonsInSight(RunningGame& game, Engine::Node root, std::string_view name);

}  // namespace Vantor
