#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/images.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

/// The font files to draw with: the main face, the faces of the scripts that it lacks, each for the languages that
/// write in it, and a last face for whatever else turns up.
struct FontFiles {
    struct Face {
        std::string file;
        long index = 0;  // of the face within a collection
        // How the face is drawn beside the main one: its size, its width, and ink added to each stroke, in ems
        // across and up, so that its letters stand as tall, as narrow and as heavy as the main face's.
        float scale = 1;
        float width = 1;
        float emboldenX = 0;
        float emboldenY = 0;
    };

    Face main;
    Face fallback;
    std::map<std::string, Face, std::less<>> byLanguage;  // by language code

    /// The faces that the game installs with it.
    static FontFiles Installed();
};

class FreeTypeGlyphs final : public IGlyphs {
public:
    /// A face that cannot be read is logged and passed over for the next; throws if none can be.
    explicit FreeTypeGlyphs(FontFiles files = FontFiles::Installed());

    FontMetrics Metrics() override;
    float Advance(char32_t character) override;
    float Kerning(char32_t left, char32_t right) override;
    GlyphImage Rasterize(char32_t character, int pixelsPerEm) override;
    void UseLanguage(std::string_view languageCode) override;

private:
    FT_FaceRec_* Open(const FontFiles::Face& face) const;
    /// The first face that has the character and its glyph there, or else the main face's "missing" glyph.
    std::pair<FT_FaceRec_*, unsigned> Find(char32_t character) const;
    /// How the face is drawn: the language's look for its face, plainly for the others.
    const FontFiles::Face& LookOf(FT_FaceRec_* face) const;

    FontFiles files_;
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library_;
    std::vector<FT_FaceRec_*> faces_;      // freed with the library
    FT_FaceRec_* languageFace_ = nullptr;  // among them, behind the main face
    FontFiles::Face languageLook_;
};

}  // namespace Engine
