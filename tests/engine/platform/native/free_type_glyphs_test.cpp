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

}  // namespace
}  // namespace Engine
