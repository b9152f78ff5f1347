#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/images.h"
#include "engine/render/draw_list.h"
#include "engine/runtime/test_driver.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace Vantor {

class RunningGame;

/// Holds that what shows of `root` in the game's window is finished, as a demanding player sees it: each text that
/// reaches into the window lies wholly in it and inside its own box, drawn at no less than the least size, with every
/// line ending where its language lets a line end, a counter or a timer on its pill on one line, and shows no key in
/// place of its words and no letter that the faces lack. `name` goes with each failure.
void ExpectFinished(RunningGame& game, Engine::Node root, std::string_view name);
/// The same in a window that `canvas` fills, as the level editor's.
void ExpectFinished(Engine::TestDriver& driver, Engine::Node canvas, Engine::Node root, std::string_view name);

/// Where the label's lines stand in the world: from each line's first letter to its last.
Engine::Rect TextArea(Engine::Label& label);

/// A counter or a timer on its pill keeps its letters clear of the pill's other pictures, as its clock, its icon or its
/// plus button, in a window that `canvas` fills; a text on no pill passes.
void ExpectClearOnItsPill(Engine::Label& label, Engine::Node canvas, std::string_view where);

/// The window as drawn, and drawn again with `hidden` transparent, for what they draw by sight.
struct BySight {
    Engine::Bitmap shown;
    Engine::Bitmap bare;

    /// Whether the pixel at (x, y), counted from the window's foot as drawn areas are, changes between the two by
    /// as much as a player sees.
    bool Changes(int x, int y) const {
        return Apart(shown.At(x, shown.height - 1 - y), bare.At(x, bare.height - 1 - y));
    }
    static bool Apart(Engine::Color one, Engine::Color other);
};
BySight WithAndWithout(RunningGame& game, const std::vector<Engine::Graphic*>& hidden);

/// A text or a picture on a plate, a panel, a pill or a bubble, drawn beside it and under it or as the node that it is
/// drawn on: what it draws, with a text's outline, stands apart from the edges of the plate or, on a panel, of its
/// face, as drawn in `painted`; on a bubble, whose face is round at its ends, two pixels round all that a text draws
/// show the face (a bubble's tiles are left to its layout).
void ExpectOnItsPlate(RunningGame& game, const std::vector<Engine::DrawList::Painted>& painted, Engine::Graphic& drawn,
                      std::string_view where);

/// A text to measure on its plate, and where it stands for a failure.
struct OnAPlate {
    Engine::Ref<Engine::Label> graphic;
    std::string where;
};

/// `ExpectOnItsPlate` for a screen's texts at once, as they are drawn now.
void ExpectOnTheirPlates(RunningGame& game, const std::vector<OnAPlate>& texts);

/// Each text under `root` that stands on a bubble, however deep among the bubble's rows, keeps two pixels of the
/// bubble's face round all that it draws, as a count under its picture at the foot of a bubble.
void ExpectOnTheirBubbles(RunningGame& game, Engine::Node root, std::string_view name);

/// A prize's words on its tile, as a count under its picture: the letters, with their outline, lie on the tile's
/// picture as drawn, clear of the tiles beside it.
void ExpectOnItsTile(RunningGame& game, Engine::Label& label, std::string_view where);
/// `ExpectOnItsTile`, with two pixels of the tile's face left and right of the letters: a count that runs from edge to
/// edge of its tile reads as spilling off it.
void ExpectRoomOnItsTile(RunningGame& game, Engine::Label& label, std::string_view where);

/// Where `drawn` shows by sight: the centre of each pixel of the window, counted from its foot as drawn areas are, that
/// changes when it is left out, with `lifted` left out in both pictures, so that what stands over it hides none of it.
std::vector<Engine::Vec2> InkOf(RunningGame& game, Engine::Graphic& drawn,
                                const std::vector<Engine::Graphic*>& lifted = {});

/// Two pictures, each as it shows without the other over it, stay two pixels apart, as a gift above its offer's tiles
/// or a sticker beside the coins under it.
void ExpectApartBySight(RunningGame& game, Engine::Graphic& one, Engine::Graphic& other, std::string_view where);

/// All that `drawn` shows lies where `inside` holds, as a picture on its tile or words on a round sticker; `ground`
/// names that place for a failure.
void ExpectShowsWithin(RunningGame& game, Engine::Graphic& drawn, const std::function<bool(Engine::Vec2)>& inside,
                       std::string_view ground, std::string_view where);

/// Pictures of many screens side by side, halved, for a person to look through at a glance.
class ContactSheet {
public:
    void Add(const Engine::IImageCodec& codec, const Engine::Bitmap& screen);
    /// Into CARPOOL_LOOKS_FOLDER, if it is set.
    void Write(const Engine::IImageCodec& codec, const std::filesystem::path& file) const;

private:
    std::vector<Engine::Bitmap> pictures_;
};

}  // namespace Vantor
