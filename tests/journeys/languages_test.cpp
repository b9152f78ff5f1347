#include <regex>

#include <gtest/gtest.h>

#include "app/contracts/startup/i_translation_service.h"
#include "app/ui/label_lockit.h"
#include "engine/ui/label.h"
#include "tests/journeys/support/running_game.h"

namespace Vantor {
namespace {

constexpr const char* kLanguages[] = {"en", "pl", "fr", "de", "it", "es", "pt", "ru", "ja", "ko"};
// 9:16 and 9:20.
constexpr PixelSize kScreens[] = {{540, 960}, {540, 1200}};
// No text is smaller than this, in units of a 1080-wide screen.
constexpr float kSmallestText = 34;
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

/// How many units of the canvas one unit of the node is.
float ScaleIn(Node node, Node canvas) {
    const float world = glm::length(node.LocalToWorld().x);
    return world / glm::length(canvas.LocalToWorld().x);
}

// Every text that a template names by its key, in each language on each screen: a text that outgrows its box even at
// its smallest size, or breaks a word to fit, or shrinks below the smallest size that the game's look allows, fails.
TEST(Languages, EveryTemplatesTextsFitInEveryLanguageOnTallAndTallerScreens) {
    for (const PixelSize screen : kScreens) {
        for (const char* language : kLanguages) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", language, screen.x, screen.y));
            RunningGame game({.size = screen});
            game.Platform().Device().facts.language = language;
            const ITranslationService& texts = game.Services().TranslationService();
            TemplateLibrary& templates = game.GetRuntime().Templates();
            game.AllowErrors();

            const Node canvas = templates.Instantiate("Canvas");
            std::vector<std::pair<std::string, Node>> instances;
            for (const std::string& path : templates.BuiltInPaths()) {
                if (ForDevelopers(path) || path == "Canvas") continue;
                try {
                    instances.emplace_back(path, templates.Instantiate(path, canvas));
                } catch (const std::exception&) {
                    // Templates that stand only where the game puts them are laid out by the screens' own tests.
                }
            }
            for (const auto& [path, instance] : instances) {
                for (const Ref<LabelLockit>& lockit : instance.GetAllInChildren<LabelLockit>()) {
                    if (auto label = lockit->GetNode().Get<Label>(); label && !lockit->Key().empty())
                        label->SetText(WithSamples(texts.Translate(lockit->Key())));
                }
            }
            // Popups pop in and effects pop out, so each text counts at the largest that it is seen.
            std::map<const Label*, float> largest;
            int checked = 0;
            for (int frame = 0; frame < 90; ++frame) {
                game.Step();
                for (const auto& [path, instance] : instances) {
                    if (!instance.IsRect()) continue;  // a sign in the world is as large as the camera makes it
                    for (const Ref<LabelLockit>& lockit : instance.GetAllInChildren<LabelLockit>()) {
                        if (const Ref<Label> label = lockit->GetNode().Get<Label>()) {
                            const float size = label->Layout().FontSize() * ScaleIn(label->GetNode(), canvas);
                            largest[label.Get()] = std::max(largest[label.Get()], size);
                        }
                    }
                }
            }
            for (const auto& [path, instance] : instances) {
                for (const Ref<LabelLockit>& lockit : instance.GetAllInChildren<LabelLockit>()) {
                    const Ref<Label> label = lockit->GetNode().Get<Label>();
                    if (!label || lockit->Key().empty() || label->Text().empty()) continue;
                    ++checked;
                    const std::string where =
                        fmt::format("{} {}: \"{}\"", path, label->GetNode().Path(), label->Text());
                    EXPECT_TRUE(label->Layout().Fits()) << where << " overflows its box or breaks a word";
                    if (instance.IsRect())
                        EXPECT_GE(largest[label.Get()], kSmallestText - 0.5f)
                            << where << " shrinks to " << largest[label.Get()];
                }
            }
            EXPECT_GT(checked, 100);  // the templates came, with their texts
        }
    }
}

}  // namespace
}  // namespace Vantor
