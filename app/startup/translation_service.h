#pragma once

#include <set>
#include <string>

#include "app/startup/contracts/i_translation_service.h"

namespace Engine {
class IPlatform;
}

namespace Vantor {

/// The language is the one chosen by hand, else the device's, else English: the first that the game supports.
/// Whatever that language's table lacks is said in English.
class TranslationService final : public ITranslationService {
public:
    explicit TranslationService(IPlatform& platform);

    const Texts& Data() const override { return data_; }
    std::string Translate(std::string_view id, const TextParameters& parameters = {}) const override;
    std::string TranslateCount(std::string_view id, std::int64_t count,
                               const TextParameters& parameters = {}) const override;

    SystemLanguage GetCurrentSystemLanguage() const override { return currentSystemLanguage_; }
    bool IsLanguageSupported(SystemLanguage language) const override;
    void ForceSystemLanguage(SystemLanguage language) override;

    void AddRemoteTranslations(const std::vector<std::shared_ptr<Localization>>& contentLocalizations) override;

private:
    SystemLanguage ChooseLanguage() const;
    static std::string Fill(std::string text, const TextParameters& parameters);
    void LoadBuiltIn(SystemLanguage language);

    IPlatform& platform_;
    SystemLanguage currentSystemLanguage_;
    Texts data_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace Vantor
