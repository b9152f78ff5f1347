#include <optional>
#include <regex>
#include <tuple>

#include <gtest/gtest.h>

#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/label_lockit.h"
#include "engine/render/draw_list.h"
#include "engine/ui/label.h"
#include "tests/journeys/support/finish.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {
namespace {

constexpr const char* kLanguages[] = {"en", "pl", "fr", "de", "it", "es", "pt", "ru", "ja", "ko"};
// 9:16 and 9:20.
constexpr PixelSize kScreens[] = {{540, 960}, {540, 1200}};
// Tools for the developers, who read English.
constexpr std::string_view kDeveloperTemplates[] = {"Showcase/", "DevConsole"};

/// What code fills in: as wide as the widest that the game shows, mostly.
std::string WithSamples(const std::string& text) {
    static const std::regex kParameter(R"(\{(\w+)\})");
    static const std::map<std::string, std::string> kSamples = {
        {"level", "120"}, {"eventLevel", "12"}, {"count", "25"}, {"0", "500"}, {"data", "25"}, {"COLOR", "#1f74d8"}};
    std::string filled;
    auto last = text.cbegin();
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kParameter); match != std::sregex_iterator();
         ++match) {
        filled.append(last, (*match)[0].first);
        const auto sample = kSamples.find((*match)[1]);
        filled += sample != kSamples.end() ? sample->second : "carpool.example/help";
        last = (*match)[0].second;
    }
    return filled.append(last, text.cend());
}

bool ForDevelopers(std::string_view path) {
    for (const std::string_view prefix : kDeveloperTemplates) {
        if (path.starts_with(prefix)) return true;
    }
    return false;
}

/// As code shows a hidden text: the node and each parent up to the template's root.
void ShowWithParents(Node node, Node root) {
    for (; node && node != root.Parent(); node = node.Parent()) node.SetActive(true);
}

/// How many units of the canvas one unit of the node is.
float ScaleIn(Node node, Node canvas) {
    const float world = glm::length(node.LocalToWorld().x);
    return world / glm::length(canvas.LocalToWorld().x);
}

/// A text that code sets into a template's label, filled as the longest that the game shows: a count of four digits,
/// or each count whose form a language words differently, or the widest time left.
struct CodeText {
    std::string_view path;
    std::string_view label;  // searched from the template's root
    std::string key;
    TextParameters parameters;
    std::optional<std::int64_t> count;     // for a text in the form of that count
    std::optional<std::int64_t> timeLeft;  // for a time left of that many milliseconds, in place of a key
    // The template and its node that the game puts this template in, for one that takes its size from its host.
    std::pair<std::string_view, std::string_view> host = {};
};

std::string TextOf(const CodeText& text, const ITranslationService& texts) {
    if (text.timeLeft) return TimeLeft(texts, *text.timeLeft);
    if (text.count) return texts.TranslateCount(text.key, *text.count, text.parameters);
    return texts.Translate(text.key, text.parameters);
}

const std::vector<CodeText>& CodeTexts() {
    static const std::vector<CodeText> kTexts = [] {
        std::vector<CodeText> texts = {
            {"Hud/ScoreCard", "Title", "GameTopPanel_Level", {{"level", "1234"}}},
            {"Hud/ScoreCard", "Title", "GameTopPanel_Score"},
            {"ForceUpdatePopup", "RewardText", "NativeUpdate_UpdateToGet", {{"0", "1234"}}},
            {"NewUpdatePopup", "Description", "SplashScreen_Download_Description", {{"data", "1,024.50"}}},
            {"LinkPopup", "Description", "LinkPopup_Description", {{"url", "carpool.example/help"}}},
            {"Menu/TopBar", "TimeText", "TopBar_HeartsFull"},
            {"FuelTop", "Timer", "MiniEpisode_TopBar_Full"},
            {"LevelLoaderScreen", "LoadingText", "LevelLoaderScreen_Loader"},
            {"LevelLoaderScreen", "BoosterText", "BoostTipPanel_JokerTitle"},
        };
        // Words that code puts in for what happened: a refused payment, an empty message list, a refused sign-in.
        for (const char* key : {"Store_Refusal_Declined", "Store_Refusal_Failed", "Store_Refusal_Unavailable"})
            texts.push_back({"Shop/StoreRefusal", "Content/Description", key});
        for (const char* key : {"MessageCenterPopup_DescriptionNotConnected", "MessageCenterPopup_DescriptionConnected",
                                "MessageCenterPopup_DescriptionEmpty"})
            texts.push_back({"MessageCenterScreen", "Content/Description", key});
        for (const char* key : {"SignIn_NameTaken", "SignIn_WrongPassword", "SignIn_BadInput", "SignIn_Unreachable",
                                "SignIn_TooManyAttempts"})
            texts.push_back({"Social/SignInPage", "Content/Problem", key});
        // A video's button, each face of it, in the hosts that the game puts it in, and the badge of the shop's first
        // offer.
        for (const auto& [key, host, place] :
             {std::tuple{"Ads_Shop_WatchVideo", "Shop/PaymentsSlotAd", "AdsButton"},
              std::tuple{"Ads_GameBoost_WatchVideo", "Losing/ClaimFreeBoostPopup", "MainWindow/AdButton"}}) {
            for (const char* face : {"Ready/Text", "Loading/Text", "Offline/Text"})
                texts.push_back({"Shop/AdsButton", face, key, {}, std::nullopt, std::nullopt, {host, place}});
        }
        texts.push_back({"Shop/PaymentsBigBoxSpecial", "Badge/Text", "Shop_Bundle_BestValue"});
        // The ribbon of the level popups, for each kind of game.
        for (const char* key :
             {"LevelStartPopup_Title", "LevelLosePopup_Title", "LevelWinPopup_Title", "HardLevelStartPopup_Title",
              "HardLevelWinPopup_Title", "HardLevelLosePopup_Title", "MiniEpisodeStart_Title", "MiniEpisodeLose_Title",
              "MiniEpisodeSuccess_Title", "EndlessLevel_StartPopup_Title", "EndlessLevel_LosePopup_Title",
              "EndlessLevel_WinPopup_Title", "GGP_Round", "EventFail_Title", "EventSuccess_Title",
              "EventExtendedFail_Title", "EventExtendedSuccess_Title"}) {
            texts.push_back({"LevelWonPopup", "Ribbon/Title", key, {{"level", "1234"}, {"eventLevel", "1234"}}});
        }
        // Each goal's name beside its picture, where the level popups tell what a level asks.
        for (const char* goal :
             {"Ambulance", "Train",      "Tram",     "Snow", "Chopper",  "Grass",  "Wreck", "Balloon",
              "Tire",      "Bin",        "Empty",    "Blue", "Green",    "Orange", "Red",   "Violet",
              "Yellow",    "SmallPlane", "BigPlane", "Taxi", "TowTruck", "Rally",  "Race"})
            texts.push_back({"Level/SingleTarget", "Description", fmt::format("Goal_{}_Name", goal)});
        // The tip of each booster.
        for (const std::string_view booster : {"Joker", "Clown", "Police", "Sprayer"}) {
            texts.push_back({"TipRect", "Tip/BoosterName", fmt::format("BoostTipPanel_{}Title", booster)});
            texts.push_back({"TipRect",
                             "Tip/Description",
                             fmt::format("BoostTipPanel_{}Description", booster),
                             {{"level", "1234"}}});
        }
        // One, few, many and other in the languages that have them, and the widest number.
        for (const std::int64_t count : {1, 3, 5, 21, 1234}) {
            texts.push_back({"RibbonPanel", "MovesDescriptionText", "GameTopPanel_MovesLeft", {}, count});
            texts.push_back({"RibbonPanel", "BonusText", "Ads_StartLevelMoves_Label", {}, count});
            texts.push_back({"Losing/MovesIcon", "MovesDescription", "BuyContinuesPopup_Moves", {}, count});
            texts.push_back({"Promo/PromotionPack", "CoinPack", "CoinPromoPopup_Count", {{"val", count}}, count});
        }
        // Each length of time at its widest, in the pills and boxes of the timers.
        constexpr std::int64_t kMinute = 60'000;
        for (const std::int64_t timeLeft : {((25 * 24 + 23) * 60 + 59) * kMinute, (23 * 60 + 59) * kMinute,
                                            59 * kMinute + 58'000, std::int64_t{58'000}}) {
            for (const auto& [path, label] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
                     {"IconTropicalAdventure", "Time"},
                     {"IconStarEvent_2.0", "TimeText"},
                     {"IconDailySpin_2.0", "TimeText"},
                     {"IconDailyDeal_2.0", "Time"},
                     {"Menu/TopBar", "TimeText"},
                     {"RewardRush/EventWindow2", "Time"},
                     {"RewardRush/RewardRushIntroPopup", "Time"},
                     {"RewardRushExtendedStages", "Time/Text"},
                     {"TropicalAdventureView", "Time/Text"},
                     {"LiveOps/WinStreakBadge", "TimerText"},
                 }) {
                texts.push_back({path, label, "", {}, std::nullopt, timeLeft});
            }
        }
        return texts;
    }();
    return kTexts;
}

struct Checked {
    std::string path;
    Ref<Label> label;
    bool inCanvas = true;  // a sign in the world is as large as the camera makes it
};

// Every text that a template names by its key, and those that code sets into templates' labels, in each language on
// each screen: a text that outgrows its box even at its smallest size, or breaks a word to fit, or shrinks below the
// smallest size that the game's look allows, or runs into its pill's clock, icon or plus button, or touches the edge of
// the plate that it stands on, fails.
TEST(Languages, EveryTemplatesTextsFitInEveryLanguageOnTallAndTallerScreens) {
    for (const PixelSize screen : kScreens) {
        for (const char* language : kLanguages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, screen.x, screen.y));
            RunningGame game({.size = screen});
            game.Platform().Device().facts.language = language;
            const ITranslationService& texts = game.ApplicationServices().TranslationService();
            TemplateLibrary& templates = game.GetRuntime().Templates();
            game.AllowErrors();

            const Node canvas = templates.Instantiate("Canvas");
            std::vector<Checked> checks;
            for (const std::string& path : templates.BuiltInPaths()) {
                if (ForDevelopers(path) || path == "Canvas") continue;
                Node instance;
                try {
                    instance = templates.Instantiate(path, canvas);
                } catch (const std::exception&) {
                    // Templates that stand only where the game puts them are laid out by the screens' own tests.
                    continue;
                }
                // A text that waits hidden, as a badge or an empty list's word does, is checked as code shows it.
                for (const Ref<LabelLockit>& lockit : instance.GetAllInChildren<LabelLockit>(Among::All)) {
                    const Ref<Label> label = lockit->GetNode().Get<Label>();
                    if (!label || lockit->Key().empty()) continue;
                    ShowWithParents(label->GetNode(), instance);
                    label->SetText(WithSamples(texts.Translate(lockit->Key())));
                    checks.push_back({path, label, instance.IsRect()});
                }
            }
            for (const CodeText& text : CodeTexts()) {
                const Node host =
                    text.host.first.empty()
                        ? canvas
                        : templates.Instantiate(std::string(text.host.first), canvas).At(text.host.second);
                ASSERT_TRUE(host) << text.host.first << " has no " << text.host.second;
                const Node instance = templates.Instantiate(std::string(text.path), host);
                const Ref<Label> label = instance.Search(text.label).Get<Label>();
                ASSERT_TRUE(label) << text.path << " has no label " << text.label;
                ShowWithParents(label->GetNode(), instance);
                label->SetText(TextOf(text, texts));
                EXPECT_FALSE(label->Text().starts_with("!(")) << "no text has the key " << text.key;
                checks.push_back({std::string(text.path), label});
            }
            // Popups pop in and effects pop out, so each text counts at the largest that it is seen.
            std::map<const Label*, float> largest;
            for (int frame = 0; frame < 90; ++frame) {
                game.Step();
                for (const Checked& check : checks) {
                    if (!check.inCanvas || !check.label) continue;
                    const float size = check.label->Layout().FontSize() * ScaleIn(check.label->GetNode(), canvas);
                    largest[check.label.Get()] = std::max(largest[check.label.Get()], size);
                }
            }
            std::vector<OnAPlate> onPlates;
            int checked = 0;
            for (const Checked& check : checks) {
                const Ref<Label>& label = check.label;
                if (!label || label->Text().empty()) continue;  // gone with its effect, or nothing to say
                ++checked;
                const std::string where =
                    fmt::format("{} {}: \"{}\"", check.path, label->GetNode().Path(), label->Text());
                EXPECT_TRUE(label->Layout().Fits()) << where << " overflows its box or breaks a word";
                if (check.inCanvas) ExpectClearOnItsPill(*label, canvas, where);
                if (check.inCanvas) onPlates.push_back({label, where});
                if (check.inCanvas)
                    EXPECT_GE(largest[label.Get()], Label::kLeastSize - 0.5f)
                        << where << " shrinks to " << largest[label.Get()];
            }
            EXPECT_GT(checked, 100);  // the templates came, with their texts
        }
    }
}

// A goal's name stands in the middle of the room that its plate leaves beside the goal's picture, so that a short name
// ("Выпусти скорые") keeps to one line where the plate shows room for it.
TEST(Languages, AGoalsNameTakesTheRoomBesideItsPicture) {
    for (const PixelSize screen : kScreens) {
        RunningGame game({.size = screen});
        TemplateLibrary& templates = game.GetRuntime().Templates();
        const Node canvas = templates.Instantiate("Canvas");
        for (const auto& [popup, box] :
             {std::pair{"PreLevelPopup", "TargetComponent"}, std::pair{"LevelLosePopup", "TargetScoreComponent"}}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", popup, screen.x, screen.y));
            const Node goal = templates.Instantiate(popup, canvas).Search(box);
            ASSERT_TRUE(goal);
            game.Step();
            const Rect plate = goal.WorldRect();
            const Rect picture = goal.At("Targets").WorldRect();
            const Rect words = goal.At("Description").WorldRect();
            const float pixel = canvas.WorldRect().Width() / static_cast<float>(screen.x);
            EXPECT_NEAR(words.min.x - picture.max.x, plate.max.x - words.max.x, pixel)
                << "the name keeps " << (words.min.x - picture.max.x) / pixel << " px from the picture but "
                << (plate.max.x - words.max.x) / pixel << " px from the plate's rim";
        }
    }
}

}  // namespace
}  // namespace Vantor
