#include "engine/platform/native/free_type_glyphs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shared/log.h"
#include "shared/storage/files.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
namespace Log = Jastrel::Shared::Log;
using Jastrel::Shared::TemporaryFolder;
using Jastrel::Shared::WriteFile;

struct FreeTypeGlyphsTest : testing::Test {
    FreeTypeGlyphsTest() { WriteFile(damaged, std::string(4096, 'x')); }
    ~FreeTypeGlyphsTest() override { Log::SetUp(previous); }

    const FontFiles installed = FontFiles::Installed();
    TemporaryFolder folder;
    const std::string damaged = (folder / "damaged.ttf").string();
    std::vector<std::string> warnings;
    Log::Sinks previous = Log::SetUp({.warning = [this](std::string_view line) { warnings.emplace_back(line); }});
};

TEST_F(FreeTypeGlyphsTest, ADamagedFaceIsLoggedAndTheNextStandsIn) {
    FreeTypeGlyphs fallbackOnly({.main = installed.fallback, .fallback = installed.fallback});
    FreeTypeGlyphs glyphs({.main = {damaged}, .fallback = installed.fallback, .byLanguage = {{"ja", {damaged}}}});
    EXPECT_EQ(glyphs.Metrics().capHeight, fallbackOnly.Metrics().capHeight);

    glyphs.UseLanguage("ja");
    EXPECT_EQ(glyphs.Advance(U'日'), fallbackOnly.Advance(U'日'));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(damaged), HasSubstr(damaged)));

    EXPECT_THROW(FreeTypeGlyphs({.main = {damaged}, .fallback = {damaged}}), std::runtime_error);
}

TEST_F(FreeTypeGlyphsTest, EachLanguageDrawsWithItsScriptsFace) {
    FreeTypeGlyphs glyphs;
    const float missing = glyphs.Advance(U'한');
    const float ofTheFallback = glyphs.Advance(U'Я');
    glyphs.UseLanguage("ko");
    EXPECT_NE(glyphs.Advance(U'한'), missing);
    glyphs.UseLanguage("de");
    EXPECT_EQ(glyphs.Advance(U'한'), missing);
    glyphs.UseLanguage("ru");
    EXPECT_NE(glyphs.Advance(U'Я'), ofTheFallback);
    EXPECT_TRUE(warnings.empty());
}

/// How a letter stands: its height, the width of its first stem a quarter of the way up, and how much of its top left
/// corner it inks, which a face with rounded ends leaves partly bare. In pixels of a letter drawn 100 to the em.
struct Stance {
    int height = 0;
    int stem = 0;
    float corner = 0;
};

Stance StanceOf(IGlyphs& glyphs, char32_t letter) {
    constexpr int kCorner = 4;
    const Bitmap picture = glyphs.Rasterize(letter, 100).coverage;
    const auto ink = [&picture](int x, int y) { return picture.pixels[static_cast<size_t>(y * picture.width + x)]; };
    Stance stance{.height = picture.height};
    int x = 0;
    while (x < picture.width && ink(x, picture.height / 4 * 3) <= 127) ++x;
    for (; x < picture.width && ink(x, picture.height / 4 * 3) > 127; ++x) ++stance.stem;
    for (int y = 0; y < kCorner; ++y) {
        for (x = 0; x < kCorner; ++x) stance.corner += static_cast<float>(ink(x, y)) / 255 / (kCorner * kCorner);
    }
    return stance;
}

// A Russian title mixes Cyrillic and Latin words: both scripts are drawn as tall and as heavy, with the same rounded
// ends, so that the title reads as one.
TEST_F(FreeTypeGlyphsTest, CyrillicLettersStandAsTheirLatinTwins) {
    FreeTypeGlyphs glyphs;
    glyphs.UseLanguage("ru");
    for (const auto [cyrillic, latin] : {std::pair{U'\u041d', U'H'}, {U'\u0422', U'T'}, {U'\u0415', U'E'}}) {
        SCOPED_TRACE(static_cast<uint32_t>(cyrillic));
        const Stance russian = StanceOf(glyphs, cyrillic);
        const Stance twin = StanceOf(glyphs, latin);
        EXPECT_NEAR(russian.height, twin.height, twin.height / 10);
        EXPECT_NEAR(russian.stem, twin.stem, twin.stem / 4);
        EXPECT_NEAR(russian.corner, twin.corner, 0.2F);
    }
}

}  // namespace
}  // namespace Engine
