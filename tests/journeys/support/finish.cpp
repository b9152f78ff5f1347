#include "tests/journeys/support/finish.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "shared/storage/files.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {
namespace {

constexpr int kSheetColumns = 8;
constexpr int kSheetGap = 8;
constexpr float kShrunkAway = 0.1F;
constexpr float kLayoutWidth = 1080;
// How far ink must stand out of its ground, as a ratio of the two's luminance: ink on the panels' cream stands at 3.5,
// on their inset at 2.9, while ink on a coloured tab or button, as a picked tab's, fades to 1.7.
constexpr float kLeastContrast = 2.5F;

/// The canvas that fills the screen, in the units of the 1080-wide layout; none for a label in the world.
Node ScreenCanvasOf(Node node) {
    const Ref<Engine::CanvasScaler> scaler = node.GetInParents<Engine::CanvasScaler>();
    return scaler ? scaler->GetNode() : Node();
}

/// A list that scrolls shows a part of an entry at its edge.
bool IsInAList(Node node) {
    return static_cast<bool>(node.GetInParents<Engine::ScrollView>());
}

/// A counter or a timer: a text on a pill.
bool StandsOnAPill(Node node) {
    const Node parent = node.Parent();
    const Ref<Engine::Image> ground = parent ? parent.Get<Engine::Image>() : Ref<Engine::Image>();
    if (!ground) return false;
    const std::string& sprite = ground->GetSprite().Name();
    return sprite.starts_with("UI/Pill");
}

/// How many units of the canvas one unit of the node is.
float ScaleIn(Node node, Node canvas) {
    return glm::length(node.LocalToWorld().x) / glm::length(canvas.LocalToWorld().x);
}

/// A letter that no face has is drawn as the main face's box for a missing letter.
class MissingLetters {
public:
    explicit MissingLetters(Engine::IGlyphs& glyphs) : glyphs_(glyphs), missing_(Picture(U'\U0010ffff')) {}

    bool Lacks(char32_t letter) {
        const auto [known, isNew] = lacks_.try_emplace(letter, false);
        if (isNew) known->second = Picture(letter) == missing_;
        return known->second;
    }

private:
    std::vector<uint8_t> Picture(char32_t letter) { return glyphs_.Rasterize(letter, kPixelsPerEm).coverage.pixels; }

    static constexpr int kPixelsPerEm = 24;
    Engine::IGlyphs& glyphs_;
    std::vector<uint8_t> missing_;
    std::map<char32_t, bool> lacks_;
};

/// Each line of the label begins after a letter that may end a line by the rules of its language, and each letter
/// has its face.
void ExpectLettersInPlace(Label& label, MissingLetters& faces, std::string_view where) {
    std::vector<TextLayout::Letter> letters;
    std::vector<std::string> links;
    Engine::ReadLetters(label.Text(), label.Style(), letters, links);
    std::u32string characters;
    for (const TextLayout::Letter& letter : letters) {
        characters += letter.character;
        EXPECT_FALSE(letter.character > ' ' && faces.Lacks(letter.character))
            << where << " shows a box for the letter U+"
            << fmt::format("{:04X}", static_cast<uint32_t>(letter.character));
    }
    const TextLayout& layout = label.Layout();
    if (layout.LineCount() < 2) return;
    std::vector<Engine::LineBreak> breaks;
    Engine::FindLineBreaks(characters, label.GetScene().Service<Engine::Font>().Language(), breaks);
    for (size_t i = 1; i < letters.size(); ++i) {
        const bool startsLine = layout.CaretAt(letters[i].offset).min.y < layout.CaretAt(letters[i - 1].offset).min.y;
        EXPECT_FALSE(startsLine && breaks[i - 1] == Engine::LineBreak::Forbid)
            << where << " breaks a line inside a word, before byte " << letters[i].offset;
    }
}

/// A counter or a timer on its pill touches none of the pill's other pictures, as its clock, its icon or its plus
/// button, unless the picture lies under it whole: the letters with their side bearings stay out of the picture's box,
/// whose rim is too thin to part them from what it holds. `unit` is one unit of the 1080-wide layout.
void ExpectClearOfNeighbours(Label& label, const Rect& text, float unit, std::string_view where) {
    const Node node = label.GetNode();
    const Node parent = node.Parent();
    if (!parent || text.Empty()) return;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Node neighbour = parent.Child(i);
        if (neighbour == node || !neighbour.ActiveInHierarchy()) continue;
        for (const Ref<Engine::Image>& picture : neighbour.GetAllInChildren<Engine::Image>()) {
            const Node drawn = picture->GetNode();
            if (!drawn.ActiveInHierarchy() || picture->Alpha() <= 0 || !picture->GetSprite()) continue;
            const Rect place = drawn.WorldRect();
            if (place.Contains(text)) continue;
            EXPECT_TRUE(place.Intersection(text).Empty())
                << where << " touches " << drawn.Path()
                << fmt::format(": the text from {:.0f} to {:.0f}, the picture from {:.0f} to {:.0f}", text.min.x / unit,
                               text.max.x / unit, place.min.x / unit, place.max.x / unit);
        }
    }
}

/// A ribbon is there for its title, which is its own text or one of its neighbours' over it: one without words shows
/// an empty band.
void ExpectRibbonsTitled(Node root, std::string_view name) {
    for (const Ref<Engine::Image>& image : root.GetAllInChildren<Engine::Image>()) {
        const Node ribbon = image->GetNode();
        if (!image->GetSprite().Name().starts_with("UI/Ribbon") || image->Alpha() <= 0) continue;
        const Rect band = ribbon.WorldRect();
        const std::vector<Ref<Label>> texts = ribbon.Parent().GetAllInChildren<Label>();
        const bool titled = std::any_of(texts.begin(), texts.end(), [&band](const Ref<Label>& text) {
            return !text->Text().empty() && band.Contains(text->GetNode().WorldRect().Center());
        });
        EXPECT_TRUE(titled) << name << ": " << ribbon.Path() << " is a ribbon without a title";
    }
}

/// How bright a colour looks, from 0 for black to 1 for white.
float Luminance(Engine::Color color) {
    const auto linear = [](float part) {
        return part <= 0.04045F ? part / 12.92F : std::pow((part + 0.055F) / 1.055F, 2.4F);
    };
    return 0.2126F * linear(color.r) + 0.7152F * linear(color.g) + 0.0722F * linear(color.b);
}

float Contrast(Engine::Color one, Engine::Color other) {
    const auto [darker, lighter] = std::minmax(Luminance(one), Luminance(other));
    return (lighter + 0.05F) / (darker + 0.05F);
}

/// Words without an outline are ink for a light ground, as the panels' are: each stands out of what is drawn beneath
/// it, as seen in a picture without them. Words on colour are white with an outline, which stands out of any ground.
void ExpectInkStandsOut(RunningGame& game, Node root, std::string_view name) {
    std::vector<Ref<Label>> inks;
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        if (label->GetNode().ActiveInHierarchy() && !label->Text().empty() && label->Alpha() > 0 &&
            label->Outline().a <= 0)
            inks.push_back(label);
    }
    if (inks.empty()) return;
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    std::vector<float> alphas;
    alphas.reserve(inks.size());
    for (const Ref<Label>& ink : inks) {
        alphas.push_back(ink->Alpha());
        ink->SetAlpha(0);
    }
    const Engine::Bitmap ground = game.GetRuntime().Screenshot();
    for (size_t i = 0; i < inks.size(); ++i) inks[i]->SetAlpha(alphas[i]);
    game.GetRuntime().BuildDrawing();
    for (const Ref<Label>& ink : inks) {
        const Node node = ink->GetNode();
        const auto part = std::find_if(painted.begin(), painted.end(),
                                       [node](const Engine::DrawList::Painted& one) { return one.node == node; });
        if (part == painted.end() || part->area.Empty()) continue;  // scrolled away, or out of the window
        Engine::Color beneath{0, 0, 0, 1};
        int pixels = 0;
        for (int y = std::max(0, static_cast<int>(part->area.min.y));
             y < std::min(ground.height, static_cast<int>(part->area.max.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(part->area.min.x));
                 x < std::min(ground.width, static_cast<int>(part->area.max.x)); ++x) {
                const Engine::Color pixel = ground.At(x, ground.height - 1 - y);
                beneath = {beneath.r + pixel.r, beneath.g + pixel.g, beneath.b + pixel.b, 1};
                ++pixels;
            }
        }
        if (pixels == 0) continue;
        beneath = {beneath.r / pixels, beneath.g / pixels, beneath.b / pixels, 1};
        const float contrast = Contrast(ink->GetColor(), beneath);
        EXPECT_GE(contrast, kLeastContrast)
            << name << ": " << node.Path() << " \"" << ink->Text() << "\" fades into its ground"
            << fmt::format(" (ink #{:02x}{:02x}{:02x} on #{:02x}{:02x}{:02x}, a contrast of {:.1f})",
                           static_cast<int>(ink->GetColor().r * 255), static_cast<int>(ink->GetColor().g * 255),
                           static_cast<int>(ink->GetColor().b * 255), static_cast<int>(beneath.r * 255),
                           static_cast<int>(beneath.g * 255), static_cast<int>(beneath.b * 255), contrast);
    }
}

}  // namespace

Rect TextArea(Label& label) {
    const TextLayout& layout = label.Layout();
    std::vector<TextLayout::Letter> letters;
    std::vector<std::string> links;
    Engine::ReadLetters(label.Text(), label.Style(), letters, links);
    const Affine toWorld = label.GetNode().LocalToWorld();
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const auto add = [&](const Rect& caret) {
        for (const Vec2 corner : {caret.min, caret.max}) {
            const Vec2 point = toWorld.Apply(corner);
            area = {glm::min(area.min, point), glm::max(area.max, point)};
        }
    };
    for (const TextLayout::Letter& letter : letters) {
        if (letter.character <= ' ') continue;
        const Rect before = layout.CaretAt(letter.offset);
        const Rect after = layout.CaretAt(letter.offset + 1);
        // The caret after the letter, unless the line broke there.
        add(before);
        if (after.min.y == before.min.y) add(after);
    }
    return area;
}

void ExpectClearOnItsPill(Label& label, Node canvas, std::string_view where) {
    if (StandsOnAPill(label.GetNode()))
        ExpectClearOfNeighbours(label, TextArea(label), canvas.WorldRect().Width() / kLayoutWidth, where);
}

// The rim of the game's panels, in layout units at a pixel scale of 1, as their frame draws it: the sides and the
// top edge, and the lip with its shadow below the face.
constexpr struct {
    float left = 5, top = 8, right = 5, bottom = 22;
} kPanelRim;

bool BySight::Apart(Engine::Color one, Engine::Color other) {
    // How much of a colour's channel must change for a player to see it.
    constexpr float kSeenChange = 0.1F;
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > kSeenChange;
}

BySight WithAndWithout(RunningGame& game, const std::vector<Engine::Graphic*>& hidden) {
    BySight pictures{game.GetRuntime().Screenshot(), {}};
    std::vector<float> alphas;
    for (Engine::Graphic* graphic : hidden) {
        alphas.push_back(graphic->Alpha());
        graphic->SetAlpha(0);
    }
    pictures.bare = game.GetRuntime().Screenshot();
    for (std::size_t i = 0; i < hidden.size(); ++i) hidden[i]->SetAlpha(alphas[i]);
    game.GetRuntime().BuildDrawing();
    return pictures;
}

namespace {

struct Plate {
    Node node;
    Rect ground;  // where what stands on it keeps to, in the window's pixels
    // A bubble's face is round at its ends, so what stands on it keeps to the face's colour instead of a rectangle.
    std::optional<Engine::Color> face;
};

bool IsABubble(const Engine::Image& image) {
    return image.GetSprite().Name() == "UI/Bubble";
}

Rect AreaOf(const std::vector<Engine::DrawList::Painted>& painted, Node part) {
    const auto found = std::find_if(painted.begin(), painted.end(),
                                    [part](const Engine::DrawList::Painted& one) { return one.node == part; });
    return found == painted.end() ? Rect{} : found->area;
}

// The plate, panel, pill or bubble under what a graphic draws in `cells`: one drawn beside it and under it, or the
// panel that it is drawn on. On a panel it keeps to the face, inside the rim and above the lip; on a bubble, to the
// face's colour. On the panel that it is drawn on,
// a graphic set on the panel's edge, as a badge on a corner, or standing out over it, has none; nor has one on a panel
// that a list clips, which is left to the screens where it is whole.
std::optional<Plate> PlateUnder(const std::vector<Engine::DrawList::Painted>& painted, Node node, const Rect& cells) {
    const Node parent = node.Parent();
    if (!parent || cells.Empty()) return std::nullopt;
    const auto picture = [](Node under) -> Ref<Engine::Image> {
        const Ref<Engine::Image> image = under.Get<Engine::Image>();
        if (!under.ActiveInHierarchy() || !image || image->Alpha() <= 0) return {};
        const std::string& sprite = image->GetSprite().Name();
        return sprite.starts_with("UI/Panel") || sprite.starts_with("UI/Pill") || IsABubble(*image)
                   ? image
                   : Ref<Engine::Image>{};
    };
    const auto face = [&](Node plate, const Rect& drawn) {
        const Ref<Engine::Image> image = picture(plate);
        if (IsABubble(*image)) return Plate{plate, drawn, image->GetColor()};
        if (!image->GetSprite().Name().starts_with("UI/Panel")) return Plate{plate, drawn};
        const Vec2 scale = drawn.Size() / plate.LocalRect().Size() * image->PixelScale();
        return Plate{plate, Rect{drawn.min + Vec2(kPanelRim.left, kPanelRim.bottom) * scale,
                                 drawn.max - Vec2(kPanelRim.right, kPanelRim.top) * scale}};
    };
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Node beside = parent.Child(i);
        if (beside == node || !picture(beside)) continue;
        const Rect drawn = AreaOf(painted, beside);
        if (!drawn.Empty() && drawn.Contains(cells.Center())) return face(beside, drawn);
    }
    const Rect under = AreaOf(painted, parent);
    if (!picture(parent) || !under.Contains(cells)) return std::nullopt;
    const Vec2 scale = under.Size() / parent.LocalRect().Size();
    const float onTheEdge = 2;
    const bool whole = std::abs(scale.x - scale.y) <= 0.02F * scale.x;
    const bool setOnTheEdge = cells.min.x - under.min.x < onTheEdge || under.max.x - cells.max.x < onTheEdge ||
                              cells.min.y - under.min.y < onTheEdge || under.max.y - cells.max.y < onTheEdge;
    if (!whole || setOnTheEdge) return std::nullopt;
    return face(parent, under);
}

// What the graphic draws, by sight: where the picture with it differs from the picture without it, in its cells.
std::optional<Rect> InkBetween(const BySight& pictures, const Rect& cells) {
    Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    const Engine::Bitmap& bare = pictures.bare;
    for (int y = std::max(0, static_cast<int>(cells.min.y)); y < std::min(bare.height, static_cast<int>(cells.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(cells.min.x));
             x < std::min(bare.width, static_cast<int>(cells.max.x)); ++x) {
            if (pictures.Changes(x, y)) ink = {glm::min(ink.min, Vec2(x, y)), glm::max(ink.max, Vec2(x + 1, y + 1))};
        }
    }
    if (ink.min.x > ink.max.x) return std::nullopt;  // hidden under something else
    return ink;
}

void ExpectApart(const Rect& ink, const Plate& plate, std::string_view where) {
    // Two pixels in from the plate's edges at the least: closer, it seems to lie on the plate's rim. The face's edges
    // come from a transform, so two pixels may read a hair less.
    const float apart = 2 - 0.001F;
    const Rect& ground = plate.ground;
    const float gap = std::min(
        {ink.min.x - ground.min.x, ground.max.x - ink.max.x, ink.min.y - ground.min.y, ground.max.y - ink.max.y});
    EXPECT_GE(gap, apart) << where << " touches the edge of " << plate.node.Path()
                          << fmt::format(
                                 ": it draws from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) px, the plate's face from "
                                 "({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) px",
                                 ink.min.x, ink.min.y, ink.max.x, ink.max.y, ground.min.x, ground.min.y, ground.max.x,
                                 ground.max.y);
}

// On a bubble, every pixel that the graphic draws has the bubble's face under it, and two pixels round it too.
void ExpectOnTheFace(const BySight& pictures, const Rect& cells, const Plate& plate, std::string_view where) {
    const int apart = 2;
    const Engine::Bitmap& bare = pictures.bare;
    const auto ground = [&bare](int x, int y) { return bare.At(x, bare.height - 1 - y); };
    int off = 0;
    std::optional<glm::ivec2> first;
    for (int y = std::max(0, static_cast<int>(cells.min.y)); y < std::min(bare.height, static_cast<int>(cells.max.y));
         ++y) {
        for (int x = std::max(0, static_cast<int>(cells.min.x));
             x < std::min(bare.width, static_cast<int>(cells.max.x)); ++x) {
            if (!pictures.Changes(x, y)) continue;
            bool onTheFace = true;
            for (int dy = -apart; dy <= apart && onTheFace; ++dy) {
                for (int dx = -apart; dx <= apart && onTheFace; ++dx) {
                    const int gx = std::clamp(x + dx, 0, bare.width - 1);
                    const int gy = std::clamp(y + dy, 0, bare.height - 1);
                    onTheFace = !BySight::Apart(ground(gx, gy), *plate.face);
                }
            }
            if (onTheFace) continue;
            ++off;
            if (!first) first = glm::ivec2(x, y);
        }
    }
    EXPECT_EQ(off, 0) << where << " reaches the rim of " << plate.node.Path() << ": " << off
                      << " pixels of it lie within 2 px of something other than the bubble's face, the first at ("
                      << (first ? first->x : 0) << ", " << (first ? first->y : 0) << ") px";
}

void ExpectOnIt(const BySight& pictures, const Rect& cells, const Plate& plate, std::string_view where) {
    if (plate.face) {
        ExpectOnTheFace(pictures, cells, plate, where);
    } else if (const std::optional<Rect> ink = InkBetween(pictures, cells)) {
        ExpectApart(*ink, plate, where);
    }
}

}  // namespace

void ExpectOnTheirPlates(RunningGame& game, const std::vector<OnAPlate>& drawn) {
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    struct Measured {
        const OnAPlate& one;
        Rect cells;
        Plate plate;
    };
    std::vector<Measured> measured;
    for (const OnAPlate& one : drawn) {
        const Rect cells = AreaOf(painted, one.graphic->GetNode());
        if (const std::optional<Plate> plate = PlateUnder(painted, one.graphic->GetNode(), cells))
            measured.push_back({one, cells, *plate});
    }
    if (measured.empty()) return;
    // The texts are never plates, so one picture with them all and one without serve them all.
    std::vector<Engine::Graphic*> hidden;
    for (const Measured& each : measured) hidden.push_back(each.one.graphic.Get());
    const BySight pictures = WithAndWithout(game, hidden);
    for (const Measured& each : measured) ExpectOnIt(pictures, each.cells, each.plate, each.one.where);
}

void ExpectOnItsPlate(RunningGame& game, const std::vector<Engine::DrawList::Painted>& painted, Engine::Graphic& drawn,
                      std::string_view where) {
    const Rect cells = AreaOf(painted, drawn.GetNode());
    const std::optional<Plate> plate = PlateUnder(painted, drawn.GetNode(), cells);
    if (!plate) return;
    // A picture on a bubble is a tile with its own pictures and words on it, which stay drawn without it and which the
    // face's colour cannot tell from the rim: the bubble's own layout keeps its tiles in.
    if (plate->face && !drawn.GetNode().Get<Label>()) return;
    ExpectOnIt(WithAndWithout(game, {&drawn}), cells, *plate, where);
}

void ExpectOnTheirBubbles(RunningGame& game, Node root, std::string_view name) {
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        const Node node = label->GetNode();
        if (!node.ActiveInHierarchy() || label->Text().empty() || label->Alpha() <= 0) continue;
        // The nearest picture above the words: the bubble, or a tile or a plate of its own that stands on it.
        Node ground = node.Parent();
        while (ground && !ground.Get<Engine::Image>()) ground = ground.Parent();
        if (!ground || !ground.ActiveInHierarchy() || !IsABubble(*ground.Get<Engine::Image>())) continue;
        const Rect cells = AreaOf(painted, node);
        if (cells.Empty()) continue;
        // Words on a picture beside them, as a count on its bar, stand on that picture, not on the bubble's face.
        bool onAPicture = false;
        for (const Node beside : node.Parent().Children()) {
            const Ref<Engine::Image> picture = beside.Get<Engine::Image>();
            onAPicture = onAPicture || (beside != node && picture && beside.ActiveInHierarchy() &&
                                        AreaOf(painted, beside).Contains(cells.Center()));
        }
        if (onAPicture) continue;
        const Plate bubble{ground, AreaOf(painted, ground), ground.Get<Engine::Image>()->GetColor()};
        ExpectOnTheFace(WithAndWithout(game, {label.Get()}), cells, bubble,
                        fmt::format("{}: {} \"{}\"", name, node.Path(), label->Text()));
    }
}

void ExpectOnItsTile(RunningGame& game, Label& label, std::string_view where) {
    const Node tile = label.GetNode().Parent();
    if (!tile || !tile.Parent()) return;
    // As drawn, in the window's pixels: the letters with their outline, and the tiles' pictures.
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    const auto area = [&painted](Node node) {
        const auto found = std::find_if(painted.begin(), painted.end(),
                                        [node](const Engine::DrawList::Painted& part) { return part.node == node; });
        return found == painted.end() ? Rect{} : found->area;
    };
    const Rect text = area(label.GetNode());
    const Rect ground = area(tile);
    if (text.Empty() || ground.Empty()) return;  // scrolled away
    const auto corners = [](const Rect& rect) {
        return fmt::format("({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) px", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
    };
    EXPECT_TRUE(ground.Contains(text)) << where << " is wider than its tile: the text from " << corners(text)
                                       << ", the tile from " << corners(ground);
    const Node row = tile.Parent();
    for (int i = 0; i < row.ChildCount(); ++i) {
        const Node beside = row.Child(i);
        if (beside == tile || !beside.ActiveInHierarchy()) continue;
        const Rect other = area(beside);
        EXPECT_TRUE(other.Intersection(text).Empty()) << where << " touches " << beside.Path() << ": the text from "
                                                      << corners(text) << ", the tile from " << corners(other);
    }
}

std::vector<Vec2> InkOf(RunningGame& game, Engine::Graphic& drawn, const std::vector<Engine::Graphic*>& lifted) {
    std::vector<float> alphas;
    for (Engine::Graphic* graphic : lifted) {
        alphas.push_back(graphic->Alpha());
        graphic->SetAlpha(0);
    }
    const BySight pictures = WithAndWithout(game, {&drawn});
    for (std::size_t i = 0; i < lifted.size(); ++i) lifted[i]->SetAlpha(alphas[i]);
    game.GetRuntime().BuildDrawing();
    std::vector<Vec2> ink;
    for (int y = 0; y < pictures.bare.height; ++y) {
        for (int x = 0; x < pictures.bare.width; ++x) {
            if (pictures.Changes(x, y)) ink.emplace_back(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
        }
    }
    return ink;
}

void ExpectApartBySight(RunningGame& game, Engine::Graphic& one, Engine::Graphic& other, std::string_view where) {
    const float apart = 2;
    const std::vector<Vec2> first = InkOf(game, one, {&other});
    const std::vector<Vec2> second = InkOf(game, other, {&one});
    // The second's pixels, grown by the gap, as a mask of the window.
    const Engine::Bitmap shot = game.GetRuntime().Screenshot();
    const Engine::PixelSize window{shot.width, shot.height};
    std::vector<char> near(static_cast<std::size_t>(window.x) * window.y, 0);
    const int grow = static_cast<int>(apart);
    for (const Vec2 pixel : second) {
        for (int dy = -grow; dy <= grow; ++dy) {
            for (int dx = -grow; dx <= grow; ++dx) {
                const int x = static_cast<int>(pixel.x) + dx;
                const int y = static_cast<int>(pixel.y) + dy;
                if (x >= 0 && y >= 0 && x < window.x && y < window.y)
                    near[static_cast<std::size_t>(y) * window.x + x] = 1;
            }
        }
    }
    int close = 0;
    std::optional<Vec2> seen;
    for (const Vec2 pixel : first) {
        if (!near[static_cast<std::size_t>(pixel.y) * window.x + static_cast<std::size_t>(pixel.x)]) continue;
        ++close;
        if (!seen) seen = pixel;
    }
    EXPECT_EQ(close, 0) << where << ": " << one.GetNode().Path() << " reaches " << other.GetNode().Path() << " with "
                        << close << " pixels within 2 px of it, the first at "
                        << fmt::format("({:.0f}, {:.0f}) px", seen ? seen->x : 0, seen ? seen->y : 0);
}

void ExpectShowsWithin(RunningGame& game, Engine::Graphic& drawn, const std::function<bool(Vec2)>& inside,
                       std::string_view ground, std::string_view where) {
    int out = 0;
    std::optional<Vec2> seen;
    for (const Vec2 pixel : InkOf(game, drawn)) {
        if (inside(pixel)) continue;
        ++out;
        if (!seen) seen = pixel;
    }
    EXPECT_EQ(out, 0) << where << ": " << out << " pixels of " << drawn.GetNode().Path() << " lie off " << ground
                      << ", the first at "
                      << fmt::format("({:.0f}, {:.0f}) px", seen ? seen->x : 0, seen ? seen->y : 0);
}

void ExpectRoomOnItsTile(RunningGame& game, Label& label, std::string_view where) {
    ExpectOnItsTile(game, label, where);
    // Beside the letters, at the least: the tile's rim and as much of its face again, in the tile's own units.
    constexpr float kRoom = 10;
    const Node tile = label.GetNode().Parent();
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    const Rect text = AreaOf(painted, label.GetNode());
    const Rect ground = AreaOf(painted, tile);
    if (text.Empty() || ground.Empty() || tile.Size().x <= 0) return;  // scrolled away
    const float room = std::min(text.min.x - ground.min.x, ground.max.x - text.max.x) * tile.Size().x / ground.Width();
    EXPECT_GE(room, kRoom) << where << " runs from edge to edge of its tile: "
                           << fmt::format("the text from {:.1f} to {:.1f} px, the tile from {:.1f} to {:.1f} px",
                                          text.min.x, text.max.x, ground.min.x, ground.max.x);
}

void ExpectFinished(RunningGame& game, Node root, std::string_view name) {
    ExpectFinished(game, game.Views().Layers().GetCanvas(), root, name);
    ExpectInkStandsOut(game, root, name);
    std::vector<OnAPlate> texts;
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        if (label->GetNode().ActiveInHierarchy() && !label->Text().empty() && label->Alpha() > 0)
            texts.push_back({label, fmt::format("{}: {} \"{}\"", name, label->GetNode().Path(), label->Text())});
    }
    ExpectOnTheirPlates(game, texts);
    // A prize's count stays on its tile, whatever the tile's size in its row.
    for (const OnAPlate& text : texts) {
        const Node tile = text.graphic->GetNode().Parent();
        const Ref<Engine::Image> ground = tile ? tile.Get<Engine::Image>() : Ref<Engine::Image>();
        if (ground && ground->GetSprite().Name() == "UI/Inset" && !IsInAList(tile))
            ExpectOnItsTile(game, *text.graphic, text.where);
    }
    const std::vector<Engine::DrawList::Painted> painted = Engine::DrawList(game.GetScene()).Paint();
    for (const Ref<Engine::Image>& picture : root.GetAllInChildren<Engine::Image>()) {
        if (picture->GetNode().ActiveInHierarchy() && picture->Alpha() > 0)
            ExpectOnItsPlate(game, painted, *picture, fmt::format("{}: {}", name, picture->GetNode().Path()));
    }
}

void ExpectFinished(Engine::TestDriver& driver, Node canvas, Node root, std::string_view name) {
    const Rect window = canvas.WorldRect();
    MissingLetters faces(driver.Platform().Glyphs());
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        const Node node = label->GetNode();
        const Node screen = ScreenCanvasOf(node);
        const float scale = screen ? ScaleIn(node, screen) : 1;
        // Hidden, empty, or shrunk to nothing while it waits, as a closed tip does.
        if (!node.ActiveInHierarchy() || label->Text().empty() || label->Alpha() <= 0 || scale < kShrunkAway) continue;
        const Rect place = node.WorldRect();
        const bool reaches = place.max.x > window.min.x && place.min.x < window.max.x && place.max.y > window.min.y &&
                             place.min.y < window.max.y;
        if (!reaches) continue;  // a part scrolled away
        const std::string where = fmt::format("{}: {} \"{}\"", name, node.Path(), label->Text());
        EXPECT_TRUE(IsInAList(node) || (window.Contains(place.min) && window.Contains(place.max)))
            << where << " is cut off by the window";
        EXPECT_TRUE(label->Layout().Fits()) << where << " stands out of its box";
        EXPECT_TRUE(label->Text().find('_') == std::string::npos && label->Text().find("!(") == std::string::npos)
            << where << " shows its key";
        if (screen) {
            const float drawn = label->Layout().FontSize() * scale;
            EXPECT_GE(drawn, Label::kLeastSize - 0.5F) << where << " is drawn at " << drawn;
        }
        if (StandsOnAPill(node)) EXPECT_EQ(label->Layout().LineCount(), 1) << where << " wraps on its pill";
        ExpectClearOnItsPill(*label, canvas, where);
        ExpectLettersInPlace(*label, faces, where);
    }
    ExpectRibbonsTitled(root, name);
}

void ContactSheet::Add(const Engine::IImageCodec& codec, const Engine::Bitmap& screen) {
    pictures_.push_back(codec.DecodeHalved(codec.EncodePng(screen), 1));
}

void ContactSheet::Write(const Engine::IImageCodec& codec, const std::filesystem::path& file) const {
    const char* folder = std::getenv("CARPOOL_LOOKS_FOLDER");
    if (!folder || pictures_.empty()) return;
    int cellWidth = 0;
    int cellHeight = 0;
    for (const Engine::Bitmap& picture : pictures_) {
        cellWidth = std::max(cellWidth, picture.width);
        cellHeight = std::max(cellHeight, picture.height);
    }
    const int columns = std::min<int>(kSheetColumns, static_cast<int>(pictures_.size()));
    const int rows = (static_cast<int>(pictures_.size()) + columns - 1) / columns;
    Engine::Bitmap sheet{.width = columns * (cellWidth + kSheetGap) + kSheetGap,
                         .height = rows * (cellHeight + kSheetGap) + kSheetGap};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
    for (size_t index = 0; index < pictures_.size(); ++index) {
        const Engine::Bitmap& picture = pictures_[index];
        const int left = kSheetGap + static_cast<int>(index % columns) * (cellWidth + kSheetGap);
        const int top = kSheetGap + static_cast<int>(index / columns) * (cellHeight + kSheetGap);
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width * 4, picture.width * 4,
                        sheet.pixels.begin() + (static_cast<std::ptrdiff_t>(top + y) * sheet.width + left) * 4);
        }
    }
    Jastrel::Shared::WriteFile(std::filesystem::path(folder) / file, codec.EncodePng(sheet));
}

}  // namespace Vantor
