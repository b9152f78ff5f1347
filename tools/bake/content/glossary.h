#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Bake {

/// What a glossary holds against a text: the first word in it that names a thing as the glossary forbids.
struct GlossaryFinding {
    std::string found;  // as the text writes it
    std::string thing;
    std::string say;
};

/// One language's names for things: for each thing the word to say, the words that must not stand for it, and the
/// phrases in which those words mean something else.
///
/// Words are found as the language's own word rules part a text (ICU's word break iterator), so a word is matched
/// whole: "etap" is not found in "etapy", nor "만" (a bay) in "1만" (ten thousand), which those rules part but the
/// language's spelling of numbers claims. In Japanese, which parts no words with spaces, a word is found inside others.
class Glossary {
public:
    /// `languageCode` chooses the word rules.
    explicit Glossary(const std::string& languageCode);
    ~Glossary();
    Glossary(Glossary&&) noexcept;
    Glossary& operator=(Glossary&&) noexcept;

    /// `say` is the thing's one word; `avoided` the words that it replaces, each of which may run on where it has
    /// `*` ("plansz*" is also "planszy", "paczk* monet" also "paczki monet"); `allowed` the phrases in which an
    /// avoided word means something else, as German "Sie warten" where Sie is "they". Throws for a word that is only
    /// `*`, or an entry that avoids nothing.
    void Add(const std::string& thing, const std::string& say, const std::vector<std::string>& avoided,
             const std::vector<std::string>& allowed, bool exactCase);

    std::optional<GlossaryFinding> FindIn(const std::string& text) const;

private:
    struct Entry;
    class Words;
    std::string languageCode_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace Bake
