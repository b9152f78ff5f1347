#pragma once

#include <optional>
#include <string>

#include "app/common/contracts/primitives.h"
#include "engine/scene/component.h"

namespace Vantor {

class ITranslationService;

/// "Lockit" in a template: gives its node's label the text of a translation key. A text that code has set is left
/// alone.
class LabelLockit final : public Component {
public:
    /// For every label that is made in the scene from now until it is unloaded.
    static void TranslateWith(Scene& scene, const ITranslationService& translations);

    const std::string& Key() const { return key_; }

    void Members(MemberVisitor& member) override { member("key", key_); }

private:
    void OnAwake() override { Translate(); }
    /// A pooled instance may be older than the texts that came with the latest settings.
    void OnEnable() override { Translate(); }
    void Translate();

    std::string key_;
    std::optional<std::string> written_;
};

}  // namespace Vantor
