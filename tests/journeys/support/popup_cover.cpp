#include "tests/journeys/support/popup_cover.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/popups_manager.h"
#include "engine/platform/images.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/masks.h"
#include "tests/journeys/support/finish.h"

namespace Vantor {
namespace {

// The popups that stand over the dimming: the top one that dims, and any above it that dims nothing.
std::vector<Node> PopupsOverDimming(const PopupsManager& popups) {
    std::vector<Node> over;
    for (auto popup = popups.PopupStack().rbegin(); popup != popups.PopupStack().rend(); ++popup) {
        over.push_back((*popup)->Go());
        if ((*popup)->ShowBlend()) break;
    }
    return over;
}

// What of an open popup a player reads and taps: its card, and the texts and buttons on it (the title on its ribbon, a
// main button on its lower edge).
struct Face {
    Node part;
    Node card;  // the popup's MainWindow, which holds it
    Rect area;
    std::size_t drawn;  // its place in the picture, back to front
};

std::vector<Face> FacesOf(const std::vector<Node>& open, const std::vector<DrawList::Painted>& painted) {
    std::vector<Face> faces;
    for (const Node popup : open) {
        const Node card = popup.Find("MainWindow");
        if (!card) continue;
        for (std::size_t i = 0; i < painted.size(); ++i) {
            const Node node = painted[i].node;
            if (painted[i].area.Empty() || !node.IsWithin(card)) continue;
            if (node == card || node.Get<Engine::Label>() || node.Get<Engine::Button>())
                faces.push_back({node, card, painted[i].area, i});
        }
    }
    return faces;
}

// Pixels, so that two parts that only meet at an edge do not count as one over the other.
constexpr float kTouching = 1.0F;

bool Overlap(const Rect& one, const Rect& other) {
    const Rect both = one.Intersection(other);
    return both.Width() > kTouching && both.Height() > kTouching;
}

}  // namespace

void ExpectPopupCoversScreen(RunningGame& game, std::string_view name, const std::vector<std::string_view>& lifted) {
    ICarViews& views = game.Views();
    const PopupsManager& popups = views.Popups().Manager();
    ASSERT_NE(popups.Active(), nullptr) << name << ": no popup is open";

    const Node blend = views.CarView().Blend().Go();
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto dimming = std::find_if(painted.begin(), painted.end(),
                                      [&blend](const DrawList::Painted& part) { return part.node == blend; });
    ASSERT_NE(dimming, painted.end()) << name << ": nothing dims the screen below the popup";
    if (const Node hole = blend.Require<HoleMask>()->Area()) {
        ADD_FAILURE() << name << ": the dimming has a hole at " << hole.Path();
    }

    const std::vector<Node> open = PopupsOverDimming(popups);
    std::vector<Node> allowed;
    for (const std::string_view path : lifted) allowed.push_back(game.At(path));
    const auto within = [](Node node, const std::vector<Node>& roots) {
        return std::any_of(roots.begin(), roots.end(), [node](Node root) { return node.IsWithin(root); });
    };

    std::set<std::string> over;
    for (auto part = std::next(dimming); part != painted.end(); ++part) {
        if (part->area.Empty() || within(part->node, open) || within(part->node, allowed)) continue;
        over.insert(part->node.Path());
    }
    std::string list;
    for (const std::string& path : over) list += fmt::format("\n  {}", path);
    EXPECT_TRUE(over.empty()) << name << ": over the dimming of " << popups.Active()->Go().Name() << ":" << list;

    // What stands over the dimming beside a card, lifted from the screen below or the popup's own (its coin counter),
    // must leave the card and what is on it whole. A lifted part counts wherever it is drawn, since it shows bright
    // beside the card's edge; the popup's own only where it is drawn over the card, as its glow behind the card is not.
    std::vector<Node> cards;
    for (const Node popup : open) cards.push_back(popup.Find("MainWindow"));
    const std::vector<Face> faces = FacesOf(open, painted);
    std::set<std::string> covering;
    for (auto part = std::next(dimming); part != painted.end(); ++part) {
        if (part->area.Empty() || within(part->node, cards)) continue;
        const bool isLifted = within(part->node, allowed);
        if (!isLifted && !within(part->node, open)) continue;
        const auto drawn = static_cast<std::size_t>(part - painted.begin());
        for (const Face& face : faces) {
            if ((isLifted || drawn > face.drawn) && Overlap(part->area, face.area))
                covering.insert(fmt::format("{} lies on {}", part->node.Path(), face.part.Path()));
        }
    }
    list.clear();
    for (const std::string& line : covering) list += fmt::format("\n  {}", line);
    EXPECT_TRUE(covering.empty()) << name << ": on the card of " << popups.Active()->Go().Name() << ":" << list;

    // What the card holds stands on it, as its ribbon and the buttons on its lower edge do, and never wholly off it
    // over the screen below.
    std::set<std::string> off;
    for (const Face& face : faces) {
        if (face.part == face.card) continue;
        const auto card =
            std::find_if(faces.begin(), faces.end(), [&face](const Face& other) { return other.part == face.card; });
        if (card != faces.end() && !Overlap(face.area, card->area)) off.insert(face.part.Path());
    }
    list.clear();
    for (const std::string& path : off) list += fmt::format("\n  {}", path);
    EXPECT_TRUE(off.empty()) << name << ": off the card of " << popups.Active()->Go().Name() << ":" << list;
}

void ExpectButtonsInSight(RunningGame& game, Node root, std::string_view name) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    for (const Ref<Engine::Button>& button : root.GetAllInChildren<Engine::Button>()) {
        const Node face = button->GetNode();
        Node part = face;  // of the root, the one that holds the button
        while (part.Parent() != root) part = part.Parent();
        const auto own = std::find_if(painted.begin(), painted.end(),
                                      [face](const DrawList::Painted& painting) { return painting.node == face; });
        if (own == painted.end() || own->area.Empty()) continue;
        for (auto over = std::next(own); over != painted.end(); ++over) {
            if (over->node.IsWithin(part) || over->area.Intersection(own->area).Empty()) continue;
            ADD_FAILURE() << name << ": " << over->node.Path() << " stands over the button " << face.Path();
        }
    }
}

namespace {

// No part of an icon, nor the area that takes its taps, reaches onto a button of the menu's bars, and a tap at the
// middle of each of those buttons reaches that button.
void ExpectBarsButtonsClear(RunningGame& game, const std::vector<DrawList::Painted>& painted, Node icons,
                            std::string_view name) {
    std::vector<Node> buttons;
    for (const char* bar : {"Menu_3Buttons/TopBar", "Menu_3Buttons/BottomBar"}) {
        const Node node = game.Find(bar);
        if (!node || !node.ActiveInHierarchy()) continue;
        for (const Ref<Engine::Button>& button : node.GetAllInChildren<Engine::Button>()) {
            if (button->GetNode().ActiveInHierarchy()) buttons.push_back(button->GetNode());
        }
    }
    ASSERT_FALSE(buttons.empty()) << name << ": the menu's bars have no buttons";
    std::set<std::string> reaching;
    for (const Node button : buttons) {
        // Drawn parts are in the screen's pixels.
        const auto drawn = std::find_if(painted.begin(), painted.end(),
                                        [button](const DrawList::Painted& part) { return part.node == button; });
        const Rect bar = drawn != painted.end() ? drawn->area : button.WorldRect();
        for (const DrawList::Painted& part : painted) {
            if (!part.area.Empty() && part.node.IsWithin(icons) && Overlap(part.area, bar))
                reaching.insert(fmt::format("{} reaches onto {}", part.node.Path(), button.Path()));
        }
        for (const Ref<Engine::Button>& taps : icons.GetAllInChildren<Engine::Button>()) {
            if (taps->GetNode().ActiveInHierarchy() && Overlap(taps->GetNode().WorldRect(), button.WorldRect()))
                reaching.insert(fmt::format("{} takes taps on {}", taps->GetNode().Path(), button.Path()));
        }
        const Node hit = game.GetRuntime().GetInput().HitTest(game.ScreenPointOf(button));
        EXPECT_TRUE(hit && hit.IsWithin(button))
            << name << ": a tap at the middle of " << button.Path() << " reaches " << (hit ? hit.Path() : "nothing");
    }
    std::string list;
    for (const std::string& line : reaching) list += fmt::format("\n  {}", line);
    EXPECT_TRUE(reaching.empty()) << name << ": the map's icons reach onto the bars' buttons:" << list;
}

}  // namespace

void ExpectMapIconsClear(RunningGame& game, const std::vector<Node>& inSight, const std::vector<Node>& besideTheRoad,
                         std::string_view name, bool bySight) {
    const Node icons = game.Views().CarView().ContainersParent();
    const auto inAColumn = [&game](Node icon) {
        return icon.Parent() == game.Views().CarView().LeftIconContainer() ||
               icon.Parent() == game.Views().CarView().RightIconContainer();
    };
    // The icon that a painted part belongs to: one of a column's, or one that stands beside the columns.
    const auto iconOf = [&icons](Node node) {
        if (!node.IsWithin(icons) || node == icons) return Node();
        Node icon = node;
        while (icon.Parent() != icons && icon.Parent().Parent() != icons) icon = icon.Parent();
        return icon;
    };
    const auto heldBy = [](const std::vector<Node>& roots, Node node) {
        const auto held =
            std::find_if(roots.begin(), roots.end(), [node](Node root) { return root && node.IsWithin(root); });
        return held == roots.end() ? Node() : *held;
    };
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    // By sight, the picture with the icons, without them, and without them and what lies below: an icon's part lies on
    // what the player looks for only where both show there, so neither the soft rim of a glow, clear at its edge, nor a
    // sparkle beside a round button's face, within its box, counts.
    Bitmap shown;
    Bitmap bare;
    if (bySight) {
        shown = game.GetRuntime().Screenshot();
        icons.SetActive(false);
        bare = game.GetRuntime().Screenshot();
        icons.SetActive(true);
        game.GetRuntime().BuildDrawing();
    }
    std::vector<std::pair<Node, Bitmap>> without;  // what lies below taken away too, each once
    const auto pictureWithout = [&](Node under) -> const Bitmap& {
        const auto taken =
            std::find_if(without.begin(), without.end(), [under](const auto& one) { return one.first == under; });
        if (taken != without.end()) return taken->second;
        icons.SetActive(false);
        under.SetActive(false);
        without.emplace_back(under, game.GetRuntime().Screenshot());
        under.SetActive(true);
        icons.SetActive(true);
        game.GetRuntime().BuildDrawing();
        return without.back().second;
    };
    const auto differ = [](const Bitmap& one, const Bitmap& other, int x, int y) {
        return BySight::Apart(one.At(x, one.height - 1 - y), other.At(x, other.height - 1 - y));
    };
    const auto seen = [&](const Rect& area, Node under) {
        if (!bySight) return true;
        const Bitmap& alone = pictureWithout(under);
        for (int y = std::max(0, static_cast<int>(area.min.y));
             y < std::min(shown.height, static_cast<int>(area.max.y)); ++y) {
            for (int x = std::max(0, static_cast<int>(area.min.x));
                 x < std::min(shown.width, static_cast<int>(area.max.x)); ++x) {
                if (differ(shown, bare, x, y) && differ(bare, alone, x, y)) return true;
            }
        }
        return false;
    };
    std::set<std::string> covering;
    for (const DrawList::Painted& part : painted) {
        const Node icon = iconOf(part.node);
        if (!icon || part.area.Empty()) continue;
        for (const DrawList::Painted& other : painted) {
            if (other.area.Empty()) continue;
            const Rect both = part.area.Intersection(other.area);
            const auto where = [&](Node under, std::string_view how) {
                return fmt::format("{} {} {} ({} on {}, over {:.0f} x {:.0f} at {:.0f},{:.0f})", icon.Path(), how,
                                   under.Path(), part.node.Name(), other.node.Name(), both.Width(), both.Height(),
                                   both.min.x, both.min.y);
            };
            // Scenery beside the road comes under a column at some height once it reaches into the column's width.
            if (const Node beside = heldBy(besideTheRoad, other.node); beside && inAColumn(icon)) {
                if (both.Width() > kTouching) covering.insert(where(beside, "reaches over"));
                continue;
            }
            if (!Overlap(part.area, other.area)) continue;
            if (const Node held = heldBy(inSight, other.node)) {
                if (seen(both, held)) covering.insert(where(held, "lies on"));
            } else if (const Node another = iconOf(other.node);
                       another && another != icon && !another.IsWithin(icon) && !icon.IsWithin(another)) {
                covering.insert(where(another, "lies on"));
            }
        }
    }
    std::string list;
    for (const std::string& line : covering) list += fmt::format("\n  {}", line);
    EXPECT_TRUE(covering.empty()) << name << ": the map's icons cover what the player looks for:" << list;
    ExpectBarsButtonsClear(game, painted, icons, name);
}

void ExpectMapIconPartsApart(RunningGame& game, std::string_view name) {
    // Of each icon, by the names its templates give them: the round face, the title and the pill or badge below. The
    // left column's titles stand on plates, and its words on a round face are the race's count; the right column's
    // titles are words alone. The win streak's tier badge sits on its pup's face on purpose.
    static constexpr std::string_view kRounds[] = {"Button", "UnderDogContainer"};
    static constexpr std::string_view kTitles[] = {"TitlePlate", "Button/TitleText"};
    static constexpr std::string_view kPills[] = {"TimePill", "TimeGo", "FreeSpin", "TimerContainer", "Coins"};
    constexpr float kGap = 4;  // in the 1080-wide layout's units, near two pixels on the narrowest phone
    const float unit = game.Views().Layers().GetCanvas().WorldRect().Width() / 1080;
    struct Part {
        Node node;
        Rect area;
    };
    const auto partsOf = [](Node icon, bool left) {
        std::vector<Part> parts;
        const auto add = [&](std::string_view path, bool words) {
            const Node part = icon.Find(path);
            if (!part || !part.ActiveInHierarchy()) return;
            const Ref<Label> label = part.Get<Label>();
            if (words && label && label->Text().empty()) return;
            const bool alone = words && label && !icon.Find("TitlePlate");
            parts.push_back({part, alone ? TextArea(*label) : part.WorldRect()});
        };
        for (const std::string_view round : kRounds) add(round, false);
        add(kTitles[left ? 0 : 1], true);
        for (const std::string_view pill : kPills) add(pill, false);
        return parts;
    };
    const auto apart = [](const Rect& one, const Rect& other) {
        return std::max(
            {one.min.x - other.max.x, other.min.x - one.max.x, one.min.y - other.max.y, other.min.y - one.max.y});
    };
    const auto corners = [unit](const Rect& area) {
        return fmt::format("{:.0f},{:.0f}..{:.0f},{:.0f}", area.min.x / unit, area.min.y / unit, area.max.x / unit,
                           area.max.y / unit);
    };
    const Node left = game.Views().CarView().LeftIconContainer();
    for (const Node column : {left, game.Views().CarView().RightIconContainer()}) {
        const Rect sides = column.WorldRect();
        std::vector<std::vector<Part>> icons;
        for (const Node icon : column.Children()) {
            if (icon.ActiveInHierarchy()) icons.push_back(partsOf(icon, column == left));
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            for (std::size_t a = 0; a < icons[i].size(); ++a) {
                const Part& part = icons[i][a];
                EXPECT_TRUE(part.area.min.x >= sides.min.x - unit && part.area.max.x <= sides.max.x + unit)
                    << name << ": " << part.node.Path() << " at " << corners(part.area)
                    << " reaches past its column at " << corners(sides);
                // Its own icon's other parts, then every part of the icons after it.
                for (std::size_t j = i; j < icons.size(); ++j) {
                    for (std::size_t b = j == i ? a + 1 : 0; b < icons[j].size(); ++b) {
                        const Part& other = icons[j][b];
                        EXPECT_GE(apart(part.area, other.area), kGap * unit)
                            << name << ": " << part.node.Path() << " at " << corners(part.area) << " meets "
                            << other.node.Path() << " at " << corners(other.area);
                    }
                }
            }
        }
    }
}

void ExpectClearOf(RunningGame& game, Node over, const std::vector<Node>& kept, std::string_view name) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    std::set<std::string> covering;
    for (auto below = painted.begin(); below != painted.end(); ++below) {
        const auto keeper =
            std::find_if(kept.begin(), kept.end(), [&below](Node root) { return below->node.IsWithin(root); });
        if (keeper == kept.end() || below->area.Empty()) continue;
        for (auto above = std::next(below); above != painted.end(); ++above) {
            if (above->area.Empty() || !above->node.IsWithin(over) || !Overlap(above->area, below->area)) continue;
            const Rect both = above->area.Intersection(below->area);
            covering.insert(fmt::format("{} lies on {} ({} on {}, over {:.0f} x {:.0f} at {:.0f},{:.0f})", over.Path(),
                                        keeper->Path(), above->node.Name(), below->node.Name(), both.Width(),
                                        both.Height(), both.min.x, both.min.y));
        }
    }
    std::string list;
    for (const std::string& line : covering) list += fmt::format("\n  {}", line);
    EXPECT_TRUE(covering.empty()) << name << ":" << list;
}

void ExpectWordsOnTheirGround(RunningGame& game, Label& words, Engine::Color ground, std::string_view name) {
    const Node node = words.GetNode();
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto drawn = std::find_if(painted.begin(), painted.end(),
                                    [node](const DrawList::Painted& part) { return part.node == node; });
    ASSERT_NE(drawn, painted.end()) << name << ": \"" << words.Text() << "\" is not drawn";
    const BySight pictures = WithAndWithout(game, {&words});
    const auto at = [](const Bitmap& picture, int x, int y) { return picture.At(x, picture.height - 1 - y); };
    const Bitmap& bare = pictures.bare;
    int off = 0;
    int lowest = bare.height;
    for (int y = std::max(0, static_cast<int>(drawn->area.min.y));
         y < std::min(bare.height, static_cast<int>(drawn->area.max.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(drawn->area.min.x));
             x < std::min(bare.width, static_cast<int>(drawn->area.max.x)); ++x) {
            // A pixel of a letter, where the words change the picture, on another ground.
            if (!pictures.Changes(x, y) || !BySight::Apart(at(pictures.bare, x, y), ground)) continue;
            ++off;
            lowest = std::min(lowest, y);
        }
    }
    EXPECT_EQ(off, 0) << name << ": \"" << words.Text() << "\" reaches off its ground, " << off
                      << " pixels of its letters on something else, down to " << lowest << " px from the window's foot";
}

void ExpectHandSays(RunningGame& game, Rect pointedAt, std::string_view words, std::string_view name, Node screen) {
    const HandDrawer& hand = game.Views().HandDrawer();
    ASSERT_TRUE(hand.Active()) << name << ": no hand";
    ASSERT_TRUE(game.IsShown("PopupCanvas/HandCaption")) << name << ": the hand says nothing";
    EXPECT_EQ(game.Text("PopupCanvas/HandCaption/Text"), words) << name;
    const Rect caption = game.At("PopupCanvas/HandCaption").WorldRect();
    EXPECT_TRUE(caption.Intersection(pointedAt).Empty()) << name << ": the words cover what the hand shows";
    EXPECT_TRUE(caption.Intersection(hand.GO().Find("Finger/Hand").WorldRect()).Empty())
        << name << ": the words cover the hand";
    // Apart by a hundredth of the window's width at the least, so that they never seem to touch a button.
    const float apart = game.At("PopupCanvas").WorldRect().Width() / 100;
    const std::vector<Ref<Engine::Button>> buttons =
        screen ? screen.GetAllInChildren<Engine::Button>() : std::vector<Ref<Engine::Button>>{};
    for (const Ref<Engine::Button>& button : buttons) {
        const Rect other = button->GetNode().WorldRect();
        const float gap = std::max({other.min.x - caption.max.x, caption.min.x - other.max.x,
                                    other.min.y - caption.max.y, caption.min.y - other.max.y});
        EXPECT_GE(gap, apart) << name << ": the words stand against " << button->GetNode().Path();
    }
    ExpectFinished(game, game.At("PopupCanvas/HandCaption"), name);
    // On the bubble's white face, clear of its lip and its rim.
    ExpectWordsOnTheirGround(game, *game.At("PopupCanvas/HandCaption/Text").Get<Label>(),
                             game.At("PopupCanvas/HandCaption").Require<Engine::Image>()->GetColor(), name);
}

}  // namespace Vantor
