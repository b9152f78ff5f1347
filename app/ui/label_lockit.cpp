#include "app/ui/label_lockit.h"

#include "app/startup/contracts/i_translation_service.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace Vantor {

namespace {

// On a node, not among the scene's services, so that it goes with the run whose service it points at.
struct TranslationSource : Component {
    const ITranslationService* translations = nullptr;
};

}  // namespace

void LabelLockit::TranslateWith(Scene& scene, const ITranslationService& translations) {
    scene.Create("Translations").Add<TranslationSource>()->translations = &translations;
}

void LabelLockit::Translate() {
    if (key_.empty()) return;
    const auto source = GetScene().Find("/Translations").Get<TranslationSource>();
    const Ref<Label> label = GetNode().Require<Label>();
    if (!source || (written_ && label->Text() != *written_)) return;
    written_ = source->translations->Translate(key_);
    label->SetText(*written_);
}

}  // namespace Vantor
