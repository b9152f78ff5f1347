#include <algorithm>

#include <gtest/gtest.h>

#include "app/assets/audio_service.h"
#include "app/root/view_templates.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/label.h"
#include "tests/journeys/support/loading.h"

namespace Vantor {
namespace {

/// A component names a text in a member called "key".
struct TextKeys final : MemberVisitor {
    void VisitValue(std::string_view name, ValuePointer value) override {
        std::string* const* const key = std::get_if<std::string*>(&value);
        if (name == "key" && key != nullptr && !(*key)->empty()) found.push_back(**key);
    }

    std::vector<std::string> found;
};

void ExpectItsSounds(const Animator& animator, AudioService& audio) {
    for (const Clip& clip : animator.Clips()) {
        for (const ClipEvent& event : clip.events) {
            if (event.name != "PlaySfx") continue;
            EXPECT_NO_THROW(audio.GetSoundClip(event.text)) << animator.ControllerName() << ": " << clip.name;
        }
    }
}

// A node draws its parts in their order, and so a picture that comes after a text on the same node hides it.
void ExpectEveryTextOnTop(Node instance) {
    for (const Ref<Label>& label : instance.GetAllInChildren<Label>(Among::All)) {
        const auto parts = label->GetNode().Components();
        const auto text = std::find(parts.begin(), parts.end(), label.Get());
        for (auto part = std::next(text); part != parts.end(); ++part) {
            EXPECT_EQ((*part)->AsDrawable(), nullptr) << label->GetNode().Path() << " draws over its own text";
        }
    }
}

// What turns on the spot, as a busy tyre does, turns about its middle, or it swings off its place.
void ExpectSpinnersTurnAboutTheirMiddle(Node instance) {
    for (const Ref<Animator>& animator : instance.GetAllInChildren<Animator>(Among::All)) {
        const Node node = animator->GetNode();
        if (!animator->ControllerName().starts_with("spin") || !node.IsRect()) continue;
        EXPECT_EQ(node.Shape().pivot, Vec2(0.5F)) << node.Path() << " turns about a point off its middle";
    }
}

// Making an instance already throws for a missing sprite, component or controller, for a clip that a controller leads
// to and lacks, and for a track that finds nothing to drive. Binding a view's references throws for a node that it
// needs and the template lacks, with the template, the node's path and the member.
TEST(Content, EveryTemplateHasAllThatItNames) {
    RunningGame game;
    AudioService& audio = game.ApplicationServices().AudioService();
    TemplateLibrary& templates = game.GetRuntime().Templates();
    const ITranslationService::Texts& english = game.ApplicationServices().TranslationService().Data();
    const std::vector<std::string> paths = templates.BuiltInPaths();
    ASSERT_FALSE(paths.empty());
    game.AllowErrors();

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::size_t errorsBefore = game.Errors().size();
        Node instance;
        EXPECT_NO_THROW(instance = templates.InstantiateInactive(path));
        if (!instance) continue;

        TextKeys keys;
        for (const Ref<Component>& component : instance.GetAllInChildren<Component>(Among::All))
            component->Members(keys);
        for (const std::string& key : keys.found) EXPECT_TRUE(english.contains(key)) << "no text for " << key;
        for (const Ref<Animator>& animator : instance.GetAllInChildren<Animator>(Among::All))
            ExpectItsSounds(*animator, audio);
        ExpectEveryTextOnTop(instance);
        ExpectSpinnersTurnAboutTheirMiddle(instance);
        for (std::size_t i = errorsBefore; i < game.Errors().size(); ++i) ADD_FAILURE() << game.Errors()[i];
        instance.Destroy();
    }

    const TemplateBindings bindings = ViewTemplates(Load(game).SettingsService().Content());
    ASSERT_FALSE(bindings.empty());
    for (const TemplateBinding& binding : bindings) {
        SCOPED_TRACE(binding.path);
        if (!templates.Has(binding.path)) {
            ADD_FAILURE() << "a view binds references to the template " << binding.path << ", which does not exist";
            continue;
        }
        const Node instance = templates.InstantiateInactive(binding.path);
        try {
            binding.bind(instance);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        instance.Destroy();
    }
}

// Japanese sets its marks in full width beside its own letters, as "！" and "？": a narrow "!" after a kana leans on
// the word and leaves a gap after it.
TEST(Content, JapaneseTextsSetTheirMarksInFullWidth) {
    RunningGame game(HeadlessOptions{.language = "ja"});
    const ITranslationService::Texts& japanese = game.ApplicationServices().TranslationService().Data();
    ASSERT_FALSE(japanese.empty());
    for (const auto& [key, text] : japanese) {
        for (std::size_t at = 1; at < text.size(); ++at) {
            const bool narrowMark = text[at] == '!' || text[at] == '?';
            const bool afterItsOwnLetter = (static_cast<unsigned char>(text[at - 1]) & 0x80) != 0;
            EXPECT_FALSE(narrowMark && afterItsOwnLetter) << key << ": \"" << text << "\" sets a narrow mark";
        }
    }
}

// The level loader shows one of its backgrounds, each as large as the window: on one page, either would read both.
TEST(Content, TheLevelLoadersBackgroundsStandOnPagesOfTheirOwn) {
    RunningGame game;
    const SpriteLibrary& sprites = game.GetRuntime().Sprites();
    EXPECT_NE(sprites.Get("GFX/LoaderFourMoves").Texture(), sprites.Get("GFX/LoaderFiveMoves").Texture());
}

}  // namespace
}  // namespace Vantor
