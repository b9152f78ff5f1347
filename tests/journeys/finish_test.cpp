#include "tests/journeys/support/finish.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <optional>

#include <gtest/gtest.h>

#include "app/common/contracts/i_car_services.h"
#include "app/common/contracts/popup_click_action.h"
#include "app/foundation/input_service.h"
#include "app/foundation/time_service.h"
#include "app/game/contracts/i_level_popups.h"
#include "app/liveops/contracts/i_live_ops_popups.h"
#include "app/liveops/contracts/i_star_race_icon.h"
#include "app/liveops/model/league_data.h"
#include "app/liveops/model/live_ops_progress.h"
#include "app/map/contracts/i_map_popups.h"
#include "app/play/contracts/i_life_service.h"
#include "app/play/contracts/i_losing_popups.h"
#include "app/shop/contracts/i_promo_service.h"
#include "app/social/contracts/i_social_popups.h"
#include "app/social/contracts/i_social_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_car_popups.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "server/http_server.h"
#include "shared/storage/files.h"
#include "tests/journeys/level_popups/popup_game.h"
#include "tests/journeys/liveops/demo_content.h"
#include "tests/journeys/liveops/events_tour.h"
#include "tests/journeys/startup/startup_fixture.h"
#include "tests/journeys/support/popup_cover.h"
#include "tests/journeys/support/watched_game.h"

namespace Vantor {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "it", "pt", "pl", "ru", "ja", "ko"};
constexpr int kWidth = 450;
constexpr int kHeights[] = {800, 1000};  // 9:16 and 9:20

// The road trip's button stands over a level's start while the level counts for its task, and the moves and the car
// stay in sight over the offers to play on.
constexpr std::string_view kRoadTrip = "ProgressEventButton";
constexpr std::string_view kRibbon = "RibbonPanel";

// Till the next life: a wait that reads in two units, 18 minutes and 58 or 59 seconds, through the second that a look
// waits.
constexpr std::int64_t kLongWait = (18 * 60 + 59) * 1000 + 900;

// Its first arrow wins the level of one move.
constexpr Point kWinningArrow{0, 0};
// A new player's levels past the lessons, where the road trip and the win streak first stand beside a level's popups:
// the last without the rescue pack, the first with it, and one past the garage's, with a streak of wins at stake.
constexpr int kNewPlayersLevels[] = {4, 5, 22};
constexpr int kStreakAtStake = 22;  // the level among them where the win streak has prizes to lose
// The level whose lesson opens the garage with a bubble.
constexpr int kGarageLesson = 20;

// The grand prix's season, which every player may join, as the game's own server runs it.
constexpr std::int64_t kLaunch = 1'767'614'400;  // the headless clock's first second
constexpr char kGrandPrix[] = R"([{"startDate": "2026-01-01", "endDate": "2027-01-01",
    "activationDates": [{"fromDate": "2026-01-01", "toDate": "2027-01-01"}]},
    {"enable": true, "leagueId": "GoldenGrandPrix", "minimumLevel": 1,
     "rewardsSettings": [{"segmentId": 1, "minRank": 1, "maxRank": 3, "rewards": [{"type": "COIN", "quantity": 9}]}]}])";

/// The race's bucket as long names make it, and the player among it.
std::vector<ContestModel> Bucket() {
    const char* names[] = {"Maja", "Olivia Longname-Smith", "Kenji", "Ann", "Rosa", "Piet", "Lena", "Omar"};
    std::vector<ContestModel> bucket;
    for (int i = 0; i < static_cast<int>(std::size(names)); ++i)
        bucket.push_back({.playerId = fmt::format("p{}", i), .score = 120 - 9 * i, .name = names[i]});
    return bucket;
}

/// An offer's buttons stand on its card one under the other, and only the last, a main one, sits on its lower edge:
/// the video's button never hangs below it.
void ExpectButtonsOnTheCard(const PopupPtr& popup, std::string_view name) {
    const Node card = popup->Go().Find("MainWindow");
    std::vector<Node> rows;
    for (const Node row : card.At("Buttons").Children()) {
        if (row.ActiveInHierarchy()) rows.push_back(row);
    }
    const Rect frame = card.WorldRect();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i + 1 == rows.size() && rows[i].Name() != "AdButton") continue;
        const Rect place = rows[i].WorldRect();
        EXPECT_TRUE(place.min.y >= frame.min.y && place.max.y <= frame.max.y)
            << name << ": " << rows[i].Name() << " hangs off the card at " << place.min.y << ".." << place.max.y
            << " beside " << frame.min.y << ".." << frame.max.y;
    }
}

/// The buttons side by side at the foot of a level's start read on one line each, the video's badge on its corner
/// leaves their words whole, and two that say the same words set them at one size.
void ExpectFooterReads(RunningGame& game, const PopupPtr& popup, std::string_view name) {
    const Node footer = popup->Go().Find("MainWindow/PlayComponent");
    if (!footer) return;
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto area = [&painted](Node node) {
        const auto found = std::find_if(painted.begin(), painted.end(),
                                        [node](const DrawList::Painted& part) { return part.node == node; });
        return found == painted.end() ? Rect{} : found->area;
    };
    const Rect badge = area(footer.At("ButtonFreeMoves/Badge"));
    std::map<std::string, float> sizes;
    for (const Ref<Label>& label : footer.GetAllInChildren<Label>()) {
        const Node text = label->GetNode();
        const Ref<Button> button = text.GetInParents<Button>();
        if (!button || text.IsWithin(footer.At("ButtonFreeMoves/Badge")) || label->Text().empty()) continue;
        const std::string where = fmt::format("{}: \"{}\"", name, label->Text());
        EXPECT_EQ(label->Layout().LineCount(), 1) << where << " wraps in its button";
        EXPECT_TRUE(area(text).Intersection(badge).Empty()) << where << " lies under the video's badge";
        if (!text.ActiveInHierarchy()) continue;
        const float size = label->Layout().FontSize();
        const auto [same, isNew] = sizes.try_emplace(label->Text(), size);
        EXPECT_TRUE(isNew || std::abs(same->second - size) < 1)
            << where << " is set at " << size << " in one button and at " << same->second << " in the other";
    }
}

/// What a node draws of the picture, in screen pixels; empty where it draws nothing.
Rect PaintedArea(RunningGame& game, Node node) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto found = std::find_if(painted.begin(), painted.end(),
                                    [node](const DrawList::Painted& part) { return part.node == node; });
    return found == painted.end() ? Rect{} : found->area;
}

/// A prize's count stands under its picture, clear of it: "×1,000" off its coin, "+10" off the plus on the corner of
/// the moves' arrow. The icon of a progress bar stands beside the bar, as a picture of three stars would else sit
/// half on the bar's round end.
void ExpectPicturesApart(RunningGame& game, Node root, std::string_view name) {
    for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        const Node count = label->GetNode();
        const Node icon = count.Parent().Find("Icon");
        if (count.Name() != "Count" || !count.ActiveInHierarchy() || label->Text().empty() || !icon ||
            !icon.ActiveInHierarchy())
            continue;
        // By sight, as the pictures leave room round their shapes.
        const BySight withoutWords = WithAndWithout(game, {label.Get()});
        const BySight withoutPicture = WithAndWithout(game, {icon.Require<Engine::Image>().Get()});
        const Rect area = PaintedArea(game, count);
        int both = 0;
        for (int y = std::max(0, static_cast<int>(area.min.y)); y < static_cast<int>(area.max.y); ++y) {
            for (int x = std::max(0, static_cast<int>(area.min.x)); x < static_cast<int>(area.max.x); ++x)
                both += withoutWords.Changes(x, y) && withoutPicture.Changes(x, y) ? 1 : 0;
        }
        EXPECT_EQ(both, 0) << name << ": \"" << label->Text() << "\" lies on its picture by " << both << " pixels";
    }
    // The loss banner's words, and the counts of the prizes at stake, on the white face of its speech cloud, off its
    // rim and its lower lip.
    if (const Node cloud = root.Search("DynamicUiPlaceholder/Cloud"); cloud && cloud.ActiveInHierarchy()) {
        const Engine::Color face = cloud.Require<Engine::Image>()->GetColor();
        for (const Ref<Label>& words : cloud.GetAllInChildren<Label>()) {
            const Node node = words->GetNode();
            if (node.ActiveInHierarchy() && !words->Text().empty() && (node.Name() == "Text" || node.Name() == "Count"))
                ExpectWordsOnTheirGround(game, *words, face, fmt::format("{}: {}", name, node.Path()));
        }
    }
    if (const Node bar = root.Search("ProgressEventCloud"); bar && bar.ActiveInHierarchy())
        ExpectClearOf(game, bar.At("Icon"), {bar.At("Slider"), bar.At("ImplicitSlider")},
                      fmt::format("{}: the progress bar's icon", name));
}

/// The round badges on the shop's offers stand whole on their tiles, and their words within their circles.
void ExpectBadgesRound(RunningGame& game, Node page, std::string_view name) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto area = [&painted](Node node) {
        const auto found = std::find_if(painted.begin(), painted.end(),
                                        [node](const DrawList::Painted& part) { return part.node == node; });
        return found == painted.end() ? Rect{} : found->area;
    };
    const float pixelsPerUnit = static_cast<float>(kWidth) / kReferenceLayout.x;
    for (const Ref<Label>& label : page.GetAllInChildren<Label>()) {
        const Node badge = label->GetNode().Parent();
        if (badge.Name() != "Badge" || label->Text().empty()) continue;
        const std::string where = fmt::format("{}: the badge \"{}\"", name, label->Text());
        const Rect circle = area(badge);
        if (circle.Empty()) continue;  // scrolled away
        const Rect tile = area(badge.Parent());
        EXPECT_TRUE(tile.Contains(circle.Center())) << where << " leaves its tile";
        const float radius = std::min(badge.SizeDelta().x, badge.SizeDelta().y) / 2 * pixelsPerUnit;
        const Rect words = area(label->GetNode());
        for (const Vec2 corner : {words.min, words.max, Vec2{words.min.x, words.max.y}, Vec2{words.max.x, words.min.y}})
            EXPECT_LE(glm::length(corner - circle.Center()), radius) << where << " leaves its circle";
    }
}

/// The round badges on the shop's offers stand clear of the coins under them and of the ribbon beside them.
void ExpectBadgesClear(RunningGame& game, Node page, std::string_view name) {
    for (const Ref<Image>& sticker : page.GetAllInChildren<Image>()) {
        const Node badge = sticker->GetNode();
        if (badge.Name() != "Badge" || !badge.ActiveInHierarchy()) continue;
        const Node box = badge.Parent();
        std::vector<Ref<Image>> beside;
        if (const Node ribbon = box.Find("Ribbon"); ribbon && ribbon.Get<Image>())
            beside.push_back(ribbon.Get<Image>());
        if (const Node coins = box.Find("HeaderSlot")) {
            for (const Ref<Image>& icon : coins.GetAllInChildren<Image>())
                if (icon->GetNode().Name() == "Icon") beside.push_back(icon);
        }
        const Node face = badge.Find("Face");
        for (const Ref<Image>& other : beside) {
            const std::string where = fmt::format("{}: the badge of {}", name, box.Path());
            ExpectApartBySight(game, *sticker, *other, where);
            if (face) ExpectApartBySight(game, *face.Get<Image>(), *other, where);
        }
    }
}

/// Each prize on the wheel lies within its own slice, clear of the lines between the slices and of the rim, and its
/// count clear of its picture.
void ExpectWheelWhole(RunningGame& game, Node popup) {
    const std::vector<DrawList::Painted> painted = DrawList(game.GetScene()).Paint();
    const auto area = [&painted](Node node) {
        const auto found = std::find_if(painted.begin(), painted.end(),
                                        [node](const DrawList::Painted& part) { return part.node == node; });
        return found == painted.end() ? Rect{} : found->area;
    };
    const Node wheel = popup.Find("MainWindow/Content/Wheel");
    ASSERT_TRUE(wheel) << "the wheel";
    const Rect disc = area(wheel);
    const Vec2 middle = disc.Center();
    // The slices reach 350 of the picture's 400 units out; the lines between them are 8 wide.
    const float slices = disc.Size().x / 2 * 350 / 400;
    const float apart = 2;
    const float halfLine = disc.Size().x / 800 * 4;
    for (int i = 0; i < wheel.ChildCount(); ++i) {
        const Node slot = wheel.Child(i);
        const Node icon = slot.Find("Icon");
        if (!slot.ActiveInHierarchy() || !icon) continue;
        const Vec2 along = glm::normalize(area(icon).Center() - middle);
        const auto inItsSlice = [=](Vec2 pixel) {
            const Vec2 out = pixel - middle;
            const float reach = glm::length(out);
            if (reach > slices - apart) return false;
            const float off = std::acos(std::clamp(glm::dot(out, along) / std::max(reach, 1e-3F), -1.0F, 1.0F));
            const float halfSlice = 22.5F * std::numbers::pi_v<float> / 180;
            return off < halfSlice && reach * std::sin(halfSlice - off) >= halfLine + apart;
        };
        const std::string where = fmt::format("wheel: {}", slot.Path());
        ExpectShowsWithin(game, *icon.Get<Image>(), inItsSlice, "its slice", where);
        const Node count = slot.Find("Count");
        if (!count || !count.ActiveInHierarchy() || count.Get<Label>()->Text().empty()) continue;
        const std::string words = fmt::format("{} \"{}\"", where, count.Get<Label>()->Text());
        ExpectShowsWithin(game, *count.Get<Label>(), inItsSlice, "its slice", words);
        ExpectApartBySight(game, *count.Get<Label>(), *icon.Get<Image>(), words);
    }
}

/// The win streak's number plate on each of its pups in `root` stands clear of the pup's time pill, and of the video's
/// badge on a level's start below the pup, whichever is drawn over the other.
void ExpectStreakNumbersClear(RunningGame& game, Node root, std::string_view name) {
    const Node video = root.Find("MainWindow/PlayComponent/ButtonFreeMoves/Badge");
    for (const Ref<Engine::Image>& image : root.GetAllInChildren<Engine::Image>()) {
        const Node plate = image->GetNode();
        if (plate.Name() != "TierContainer" || !plate.ActiveInHierarchy()) continue;
        std::vector<Node> kept{plate.Parent().At("TimerContainer")};
        if (video) kept.push_back(video);
        const std::string where = fmt::format("{}: the streak's number on {}", name, plate.Parent().Path());
        ExpectClearOf(game, plate, kept, where);
        for (const Node other : kept) ExpectClearOf(game, other, {plate}, where);
    }
}

/// How many pixels of what `words` draws fall outside the oval face of a picture, drawn in `box`: a face whose middle
/// and radii are given in parts of the picture's own `size`, its middle counted from the picture's middle upwards, and
/// which the letters keep two pixels within.
int InkOffTheFace(RunningGame& game, Label& words, const Rect& box, Vec2 size, Vec2 middle, Vec2 radii) {
    constexpr float kApart = 2;
    const Vec2 pixels = box.Size() / size;
    const Vec2 centre = box.Center() + middle * pixels;
    const Vec2 radius = radii * pixels - Vec2(kApart);
    const BySight pictures = WithAndWithout(game, {&words});
    const Rect drawn = PaintedArea(game, words.GetNode());
    int off = 0;
    for (int y = std::max(0, static_cast<int>(drawn.min.y));
         y < std::min(pictures.bare.height, static_cast<int>(drawn.max.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(drawn.min.x));
             x < std::min(pictures.bare.width, static_cast<int>(drawn.max.x)); ++x) {
            const Vec2 from = (Vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F) - centre) / radius;
            if (pictures.Changes(x, y) && glm::dot(from, from) > 1) ++off;
        }
    }
    return off;
}

/// The words on one of the map's round buttons lie on its face, inside its rim, as drawn: every pixel of their letters
/// and outline two pixels within the cream disc, which stands a little above the middle of the button's box.
void ExpectInTheRound(RunningGame& game, Label& words, std::string_view name) {
    // The face of the round button's picture, in parts of its box: a disc of 72 of 160 across and 166 high, its centre
    // 3 above the middle.
    const Node button = words.GetNode().Parent();
    const Rect box = PaintedArea(game, button);
    ASSERT_FALSE(box.Empty()) << name << ": the round button is not drawn";
    const int off = InkOffTheFace(game, words, box, {160, 166}, {0, 3}, {72, 72});
    EXPECT_EQ(off, 0) << name << ": \"" << words.Text() << "\" reaches the rim of " << button.Path() << " by " << off
                      << " pixels";
}

/// A popup's button stands apart from the bottom bar below the popup: its foot as drawn, its shadow too, over the
/// bar's top.
void ExpectAboveTheBottomBar(RunningGame& game, Node button, std::string_view name) {
    const Rect area = PaintedArea(game, button);
    const BySight pictures = WithAndWithout(game, {button.Get<Engine::Image>().Get()});
    int foot = static_cast<int>(area.min.y);
    const auto drawsOn = [&](int y) {
        for (int x = static_cast<int>(area.min.x); x < static_cast<int>(area.max.x); ++x)
            if (pictures.Changes(x, y)) return true;
        return false;
    };
    while (foot < static_cast<int>(area.max.y) && !drawsOn(foot)) ++foot;
    const float barTop = PaintedArea(game, game.At("BottomBar/Bar")).max.y;
    EXPECT_GE(static_cast<float>(foot) - barTop, 2)
        << name << ": " << button.Path() << " touches the bar below the popup, its foot at " << foot
        << " px, the bar's top at " << barTop << " px";
}

/// The reward rush's rules number their steps on the map's node beside each: the number on the node's green top, in
/// the middle of it, clear of the rim, as on the map.
void ExpectRulesNumberedOnTheirNodes(RunningGame& game, Node popup, std::string_view name) {
    for (const Ref<Label>& number : popup.GetAllInChildren<Label>()) {
        const Node node = number->GetNode();
        const Node picture = node.Parent().Find("Picture");
        if (node.Name() != "Number" || !picture || !node.ActiveInHierarchy()) continue;
        const Rect box = PaintedArea(game, picture);
        ASSERT_FALSE(box.Empty()) << name << ": " << picture.Path() << " is not drawn";
        // The node's green top, in parts of its 170 square: 59 by 46 about a middle 8 above the picture's.
        const int off = InkOffTheFace(game, *number, box, {170, 170}, {0, 8}, {59, 46});
        EXPECT_EQ(off, 0) << name << ": \"" << number->Text() << "\" reaches the rim of " << picture.Path() << " by "
                          << off << " pixels";
        // The ink's middle, from its leftmost to its rightmost pixel, within a few units of the node's.
        float left = box.max.x;
        float right = box.min.x;
        for (const Vec2 pixel : InkOf(game, *number)) {
            left = std::min(left, pixel.x);
            right = std::max(right, pixel.x);
        }
        EXPECT_NEAR((left + right) / 2, box.Center().x, 6 * box.Width() / 170)
            << name << ": \"" << number->Text() << "\" stands off the middle of " << picture.Path();
    }
}

/// The win streak's rows: the rows' left edges stand in one line, each holds its pup and rewards within it, each
/// reward's count lies on its tile's face, clear of the tile's rim and of the picture's plus, and the popup's button
/// stands apart from the bar below the popup.
void ExpectStreakRowsInLine(RunningGame& game, Node popup, std::string_view name) {
    const Engine::Color tileFace{0xf5 / 255.0F, 0xde / 255.0F, 0xb3 / 255.0F, 1};
    const float pixel = game.Views().Layers().GetCanvas().WorldRect().Width() / static_cast<float>(kWidth);
    std::optional<float> left;
    for (const Node row : popup.At("MainWindow/Content/Tiers").Children()) {
        if (!row.ActiveInHierarchy()) continue;
        const Rect plate = row.WorldRect();
        if (!left) left = plate.min.x;
        EXPECT_NEAR(plate.min.x, *left, pixel) << name << ": " << row.Path() << " begins off the rows' left edge";
        for (const Node part : {row.At("Badge").Search("Dog"), row.At("Rewards")}) {
            if (!part) continue;
            for (const Ref<Engine::Image>& image : part.GetAllInChildren<Engine::Image>()) {
                const Node drawn = image->GetNode();
                if (!drawn.ActiveInHierarchy() || image->Alpha() <= 0 || !image->GetSprite()) continue;
                EXPECT_TRUE(plate.Contains(drawn.WorldRect()))
                    << name << ": " << drawn.Path() << " pokes out of its row";
            }
        }
        for (const Ref<Label>& count : row.At("Rewards").GetAllInChildren<Label>()) {
            if (count->Text().empty() || !count->GetNode().ActiveInHierarchy()) continue;
            ExpectWordsOnTheirGround(game, *count, tileFace,
                                     fmt::format("{}: {} \"{}\"", name, count->GetNode().Path(), count->Text()));
        }
    }
    ExpectAboveTheBottomBar(game, popup.At("MainWindow/ButtonPlay"), name);
}

/// Adds the screen to the sheet, and keeps it whole in CARPOOL_LOOKS_FOLDER, if that is set, to be looked at closely.
void Keep(ContactSheet& sheet, PlayingGame& game, const std::string& picture) {
    const Engine::Bitmap screen = game.GetRuntime().Screenshot();
    sheet.Add(game.Platform().Images(), screen);
    if (const char* folder = std::getenv("CARPOOL_LOOKS_FOLDER")) {
        Jastrel::Shared::WriteFile(std::filesystem::path(folder) / fmt::format("{}.png", picture),
                                   game.Platform().Images().EncodePng(screen));
    }
}

class EveryScreen : public testing::TestWithParam<const char*> {
protected:
    /// Looks at a popup once it has settled, holds that it and its dimming cover the screen below but for `lifted`,
    /// and closes it.
    static void LookAtPopup(EventsTour& tour, const PopupPtr& popup, std::string_view name,
                            const std::vector<std::string_view>& lifted = {}) {
        ASSERT_NE(popup, nullptr) << name;
        tour.Look(popup->Go(), name);
        ExpectPopupCoversScreen(tour.Game(), name, lifted);
        tour.Game().Services().Views().Popups().Manager().Hide(popup.get());
        tour.Game().Run(1);
    }

    /// Each popup that is open, from the top, as what a step has left open: as the ask for a connection that a step
    /// needs offline, or the sign-in's failure after its page is left.
    static void LookAtWhatIsLeftOpen(EventsTour& tour, std::string_view step) {
        const PopupsManager& manager = tour.Game().Services().Views().Popups().Manager();
        for (int tries = 0; tries < 5 && manager.Active(); ++tries) {
            const std::string name = manager.Active()->Go().Name();
            LookAtPopup(tour, manager.Active(), fmt::format("{}_{}", step, name.substr(0, name.find('('))));
        }
        EXPECT_EQ(manager.Active(), nullptr) << step << " leaves popups open";
    }

    /// The bottom bar's pages, and the popups that the map opens beyond the events': the wheel, the offer, the
    /// messages, the episode's chest, the sign-in and its failure, the star race, and the grand prix, which offline
    /// asks for a connection.
    static void LookAroundTheMap(EventsTour& tour) {
        PlayingGame& game = tour.Game();
        const Node canvas = game.Views().Layers().GetCanvas();
        for (const std::string_view page : {"Shop", "Settings"}) {
            game.Tap(fmt::format("BottomBar/{}Button", page));
            tour.Look(canvas, page);
        }
        // The sign-in's coins sit on its button's corner, clear of the words above it.
        EXPECT_TRUE(PaintedArea(game, game.At("Account/Row/FacebookConnect/Coins"))
                        .Intersection(PaintedArea(game, game.At("Account/SignInText")))
                        .Empty())
            << "the sign-in's coins stand on the words above them";
        game.Tap("BottomBar/ShopButton");
        game.Run(1);
        ExpectBadgesRound(game, canvas, "Shop");
        ExpectBadgesClear(game, canvas, "Shop");
        game.Tap("BottomBar/MapButton");
        game.Run(1);

        const ICarPopups& popups = game.Views().Popups();
        const PopupPtr wheel = popups.Shop().ShowSpin();
        ASSERT_NE(wheel, nullptr);
        game.Run(1.1F);
        ExpectWheelWhole(game, wheel->Go());
        for (const char* const button : {"MainWindow/FreeButton", "MainWindow/VideoButton", "MainWindow/PayButton"}) {
            if (wheel->Go().At(button).ActiveInHierarchy())
                ExpectAboveTheBottomBar(game, wheel->Go().At(button), "wheel");
        }
        LookAtPopup(tour, wheel, "wheel");
        LookAtPopup(tour, popups.Shop().ShowPromotion(PromoSource::Icon), "offer");
        LookAtPopup(tour, popups.Social().ShowMessageCenter(), "messages");
        LookAtPopup(tour, popups.Map().ShowChestRewardPopup(), "chest");
        popups.Social().ShowFbLoginPopup({}, OpenActionType::Click);
        game.WaitFor("FacebookLoginPopup");
        tour.Look(popups.Manager().Active()->Go(), "sign_in");
        ExpectPopupCoversScreen(game, "sign_in");
        game.Tap("FacebookLoginPopup/MainWindow/Content/FbConnector/ConnectButton");
        game.WaitFor("SignInPage/MainWindow");
        LookAtWhatIsLeftOpen(tour, "sign_in");

        StarRaceProgress& race = game.State().starRaceProgress;
        race.score = 7;
        race.contestModels = Bucket();
        race.currentPlayerId = "p3";
        LookAtPopup(tour, popups.LiveOps().ShowStarRaceIntro(), "race_intro");
        // The ranking's words beside its time keep clear of the time's clock.
        const PopupPtr ranking = popups.LiveOps().ShowStarRaceRanking();
        game.Run(1.1F);
        ExpectClearOf(game, game.At("StarRaceRankingPopup/MainWindow/Content/Timer/Icon"),
                      {game.At("StarRaceRankingPopup/MainWindow/Content/Description")}, "race_ranking");
        LookAtPopup(tour, ranking, "race_ranking");
        LeaguePlayersList results;
        for (const ContestModel& player : Bucket())
            results.list.push_back({.playerId = player.playerId, .playerName = player.name, .score = player.score});
        results.currentUser = LeaguePlayerData{.playerId = "p5", .position = 6, .score = 75};
        LookAtPopup(tour, popups.LiveOps().ShowStarRaceResults({}, {}, results), "race_result");
        LookAtPopup(tour, popups.LiveOps().ShowSetName({}, {}), "race_name");
        LookAtPopup(tour, popups.LiveOps().ShowStarRaceUnlockPopup(), "race_unlock");
        popups.Map().ShowGrandPrixLeaderboard();
        game.Run(1);
        LookAtWhatIsLeftOpen(tour, "grand_prix");
    }

    /// The grand prix's leaderboard online: a player at the map's end joins the season from its banner and opens
    /// the standings that the server gives.
    static void LookAtTheGrandPrixOnline(ContactSheet& sheet, const std::string& language, int height) {
        ServerFolder folder;
        folder.SetFeature("GoldenGrandPrix", kGrandPrix);
        Server::BackendOptions options = folder.Options();
        options.clock = [] { return kLaunch; };
        const Server::HttpServer server{options, {}};
        PlayingGame game(SavedPlayer(kLastLevel + 1, {}),
                         [&language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; },
                         {kWidth, height}, {server.Address(), Online().serverSecret, ""});
        const auto banner = [&game](std::string_view part) {
            return game.At(fmt::format("MapBannerGrandPrix/{}", part));
        };
        game.Tap("StarRaceIntroPopup/Close");  // the race greets first
        game.WaitUntil([&game] { return game.Services().InputService().IsActive(); }, "the map");
        game.Run(1);
        game.TapWorld(banner("JoinButton").Position());
        game.WaitUntil([&game] { return game.State().grandPrixLeagueData.seasonNumber > 0; }, "the join");
        game.WaitUntil([&game] { return static_cast<bool>(game.Find("MapBannerGrandPrix/LeaderboardButton")); },
                       "the standings' button");
        game.TapWorld(banner("LeaderboardButton").Position());
        game.WaitUntil(
            [&game] { return static_cast<bool>(game.Find("GrandPrixLeaderboardPopup/PlayerContainer/Points")); },
            "the standings");
        game.Run(1.1F);
        sheet.Add(game.Platform().Images(), game.GetRuntime().Screenshot());
        ExpectFinished(game, game.At("GrandPrixLeaderboardPopup"), "grand_prix_online");
        ExpectPopupCoversScreen(game, "grand_prix_online");
    }

    /// A level's start, its HUD at rest, every popup of running out of moves and of losing, and a won level.
    static void LookAroundTheBoard(EventsTour& tour) {
        PlayingGame& game = tour.Game();
        const ICarPopups& popups = game.Views().Popups();
        ILosingPopups& losing = popups.Losing();

        game.Services().LifeService().SetLifesAndDispatch(0);
        LookAtPopup(tour, losing.ShowNoLifes(), "no_lives");
        // The top bar counts down to the next life beside its plus button, in minutes and seconds, as long as they
        // read in the player's language.
        ILifeService& lives = game.Services().LifeService();
        lives.SetLifesAndDispatch(4);
        game.State().stats.lastRefillTime =
            game.Services().TimeService().Time() - lives.RefillManager().RefillDuration() + kLongWait;
        tour.Look(game.Views().Layers().GetCanvas(), "lives_refilling");
        EXPECT_TRUE(game.IsShown("TopBar/Heart/AddButton")) << "the lives' plus button is hidden";
        game.Services().LifeService().SetLifesAndDispatch(5);
        game.TapLevelOnTheMap(120);
        game.WaitFor("PreLevelPopup");
        LookAtPopup(tour, popups.Manager().Active(), "level_start", {kRoadTrip});

        game.StartLevel(120);
        tour.Look(game.Views().Layers().GetCanvas(), "hud");
        LookAtPopup(tour, losing.ShowBuyContinuesPopup(game.Game(), {}, {}), "out_of_moves", {kRibbon});
        LookAtPopup(tour, popups.LiveOps().ShowLossConfirmation(game.Game(), {}, {}), "loss_warning");
        LookAtPopup(tour, popups.LiveOps().ShowLoseConfirmationPopupEvents(game.Game(), {}, {}), "loss_events");
        LookAtPopup(tour, losing.ClaimFreeBoostPopup(), "free_booster", {kRibbon});
        LookAtPopup(tour, losing.ShowNewBoostBehaviourPopup(), "booster_behaviour");
        LookAtPopup(tour, losing.ShowQuitLevel(), "quit");
        LookAtPopup(tour, losing.ShowResetLevel(), "reset");
        LookAtPopup(tour, losing.ShowBuyBoost(BoostType::TOWTRUCK), "buy_booster");
        LookAtPopup(tour, losing.ShowLifes(), "lives");
        LookAtPopup(tour, losing.ShowLifesConfirm(), "lives_bought");
        LookAtPopup(tour, popups.Level().ShowLevelLose(game.Game(), GameExitType::Lose), "lost");
        LookAtWhatIsLeftOpen(tour, "lost");

        game.StartLevel(game.TextLevel(PopupGame::kOneMove, 120));
        game.Move(kWinningArrow);
        game.WaitFor("LevelWonPopup");
        game.Run(2);
        LookAtPopup(tour, popups.Manager().Active(), "won");
    }

    /// A new player's level with every event running and the win streak introduced, online, as the rescue pack is
    /// offered only then: its start with the road trip lifted over it, running out of moves and the step that asks
    /// before losing, the retry after the loss, and a won level.
    static void LookAtANewPlayersLevel(ContactSheet& sheet, const std::string& language, int height, int level) {
        ServerFolder folder;
        const Server::HttpServer server{folder.Options(), {}};
        PlayingGame game(
            SavedPlayer(level, [](GameState& state) { state.winStreakEventProgress.hasSeenHowToPlayPopup = true; }),
            [&language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; },
            {kWidth, height}, {server.Address(), Online().serverSecret, ""});
        ToTheMapOfEveryEvent(game);
        ExpectMapIconPartsApart(game, fmt::format("map_{}_{}_{}", level, language, height));
        if (level == kStreakAtStake) {
            game.State().winStreakEventProgress.currentStreak = kStreakAtStake;
            game.State().winStreakEventProgress.currentTier = 2;
        }
        const ICarPopups& popups = game.Views().Popups();
        const auto look = [&](const PopupPtr& popup, std::string_view name,
                              const std::vector<std::string_view>& lifted = {}, bool offer = false) {
            ASSERT_NE(popup, nullptr) << name;
            game.Run(1.1F);
            const std::string picture = fmt::format("{}_{}_{}_{}", name, level, language, height);
            Keep(sheet, game, picture);
            ExpectFinished(game, popup->Go(), picture);
            ExpectStreakNumbersClear(game, popup->Go(), picture);
            ExpectPopupCoversScreen(game, picture, lifted);
            if (offer) ExpectButtonsOnTheCard(popup, picture);
            ExpectPicturesApart(game, popup->Go(), picture);
            ExpectOnTheirBubbles(game, popup->Go(), picture);
            ExpectFooterReads(game, popup, picture);
            popups.Manager().Hide(popup.get());
            game.Run(1);
        };

        game.TapLevelOnTheMap(level);
        game.WaitFor("PreLevelPopup");
        game.Run(1);  // the win streak's first tip has swollen beside its badge
        look(popups.Manager().Active(), "first_start", {kRoadTrip});
        look(popups.Map().ShowChestRewardPopup(), "first_chest");

        // A board of its own at the level's place, as the level's lesson would stand over the popups.
        game.StartLevel(game.TextLevel(PopupGame::kOneMove, level));
        look(popups.Losing().ShowBuyContinuesPopup(game.Game(), {}, {}), "first_out_of_moves", {kRibbon}, true);
        look(popups.LiveOps().ShowLossConfirmation(game.Game(), {}, {}), "first_loss_warning", {}, true);
        const LosingFlowConfig* flow = game.ApplicationServices().SettingsService().Content().losingFlow.get();
        look(popups.Level().ShowOnLevelEnd(game.Game(), GameExitType::Lose, flow), "first_retry");

        game.StartLevel(game.TextLevel(PopupGame::kOneMove, level));
        game.Move(kWinningArrow);
        game.WaitFor("LevelWonPopup");
        game.Run(2);
        look(popups.Manager().Active(), "first_won");
        if (height == kHeights[std::size(kHeights) - 1] && level == kNewPlayersLevels[std::size(kNewPlayersLevels) - 1])
            sheet.Write(game.Platform().Images(), fmt::format("first_levels_{}.png", language));
    }
};

// A new player's level popups, beside the road trip and the win streak, and the first episode's chest, in each language
// on a short and a tall screen: what a popup keeps in sight over its dimming, or shows beside its card, leaves its
// card, title, texts and buttons whole. CARPOOL_LOOKS_FOLDER gets a contact sheet of them.
TEST_P(EveryScreen, ANewPlayersLevelPopupsStayWhole) {
    const std::string language = GetParam();
    ContactSheet sheet;
    for (const int height : kHeights) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", language, kWidth, height));
        for (const int level : kNewPlayersLevels) LookAtANewPlayersLevel(sheet, language, height, level);
    }
}

// The star race's icon on a new player's map keeps its count on its round face, at the goal and past it, as a qualified
// player's stays until the player joins, and the rank that follows, in each language on a short and a tall screen.
TEST_P(EveryScreen, TheRacesIconKeepsItsCountOnItsFace) {
    const std::string language = GetParam();
    ContactSheet sheet;
    for (const int height : kHeights) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", language, kWidth, height));
        ServerFolder folder;
        Server::BackendOptions options = folder.Options();
        options.clock = [] { return kLaunch; };
        const Server::HttpServer server{options, {}};
        PlayingGame game(SavedPlayer(kNewPlayersLevels[0], {}),
                         [&language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; },
                         {kWidth, height}, {server.Address(), Online().serverSecret, ""});
        game.Views().Screens().ShowMenu(SubScreenType::Map);
        game.WaitFor("StarRaceIntroPopup/Close");
        game.Tap("StarRaceIntroPopup/Close");
        game.WaitUntilGone("StarRaceIntroPopup");
        game.WaitFor("IconStarEvent_2.0/Button/TitleText");
        StarRaceProgress& race = game.State().starRaceProgress;
        IStarRaceIcon& icon = game.Views().Get<IStarRaceIcon>();
        for (const auto [state, score] :
             {std::pair{TimedContestState::Qualification, 10}, std::pair{TimedContestState::Qualified, 12},
              std::pair{TimedContestState::Compete, 12}}) {
            race.state = state;
            race.score = score;
            race.currentPlayerPosition = 188;
            icon.RefreshState();
            game.Run(0.5F);
            const std::string name = fmt::format("race_icon_{}_{}_{}", static_cast<int>(race.state), language, height);
            Keep(sheet, game, name);
            ExpectInTheRound(game, *game.At("IconStarEvent_2.0/Button/TitleText").Get<Label>(), name);
        }
    }
}

// Every screen and popup around the board: the map with every event, each event's screens, bubbles, intros, end and
// prizes, the progress event's and the win streak's popups, the shop's and the settings' pages, the wheel, the offer,
// the messages, the episode's chest, the sign-in, its page and its failure, the star race, the grand prix's ask for a
// connection offline and its leaderboard online, a level's start, its HUD at rest and a lesson's bubble over it, every
// popup of running out of moves and of losing, and a won level, on a short and a tall screen. A text that leaves its
// box or the window, ends a line inside a word, is drawn below the least size, or shows a key or a letter that the
// faces lack fails, and so does a popup that leaves anything of the screen below over its dimming. CARPOOL_LOOKS_FOLDER
// gets one contact sheet of all the language's pictures.
TEST_P(EveryScreen, ReadsFinishedOnShortAndTallScreens) {
    const std::string language = GetParam();
    ContactSheet sheet;
    for (const int height : kHeights) {
        SCOPED_TRACE(fmt::format("{} at {} x {}", language, kWidth, height));
        EventsTour tour(
            height,
            [&](PlayingGame& game, Node root, std::string_view name) {
                Keep(sheet, game, fmt::format("{}_{}_{}", name, language, height));
                ExpectFinished(game, root, name);
                ExpectStreakNumbersClear(game, root, name);
                if (name == "streak") ExpectStreakRowsInLine(game, root, name);
                if (name == "rush_rules") ExpectRulesNumberedOnTheirNodes(game, root, name);
            },
            language);
        tour.Walk();
        LookAroundTheMap(tour);
        LookAroundTheBoard(tour);
        LookAtTheGrandPrixOnline(sheet, language, height);

        // A lesson's bubble over the HUD: the garage's, on its level.
        PlayingGame learner(
            SavedPlayer(kGarageLesson, {}),
            [&language](PlayingGame& starting) { starting.Platform().Device().facts.language = language; },
            {kWidth, height});
        learner.StartLevel(kGarageLesson);
        learner.WaitFor("TutorialBubble");
        learner.Run(1.1F);
        sheet.Add(learner.Platform().Images(), learner.GetRuntime().Screenshot());
        ExpectFinished(learner, learner.Services().Views().Layers().GetCanvas(), "lesson");
        if (height == kHeights[std::size(kHeights) - 1])
            sheet.Write(learner.Platform().Images(), fmt::format("every_screen_{}.png", language));
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, EveryScreen, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Vantor
