/*
 * Checks that the sprite names which the game's own tables refer to exist in the art catalogue.
 * The fixture gathers the names from the real content folder, and each test walks a table and
 * looks up the names derived from its rows. A failure prints the missing name.
 */
#include <gtest/gtest.h>

#include "shared/storage/files.h"
#include "shared/storage/json_reader.h"
#include "tests/support/folders.h"
#include "tools/bake/art/catalogue.h"

namespace Bake {
namespace {

using namespace Jastrel::Shared;

class BoardArt : public testing::Test {
protected:
    BoardArt() {
        // A sprite can carry several names, and a table may use whichever it likes.
        for (const Atlas& atlas : ReadCatalogue(content_ / "art")) {
            for (const Sprite& sprite : atlas.sprites) names_.insert(sprite.names.begin(), sprite.names.end());
        }
    }

    JsonDocument Table(const char* file) const { return JsonDocument::Parse(ReadFile(content_ / "tables" / file)); }

    void ExpectSprite(const std::string& name) const { EXPECT_TRUE(names_.contains(name)) << name; }

    // Only the extension goes: "cars/red.png" becomes "cars/red".
    static std::string SpriteOf(const JsonReader& row) {
        return std::filesystem::path(row["asset"].AsString()).replace_extension().string();
    }

private:
    std::filesystem::path content_ = Testing::SourceFolder() / "content";
    std::set<std::string> names_;
};

TEST_F(BoardArt, EveryGoalHasItsPictureIconAndGround) {
    const JsonDocument goals = Table("Targets.json");
    for (const JsonReader& goal : goals.Root().Items()) {
        ExpectSprite(SpriteOf(goal));
        ExpectSprite(SpriteOf(goal) + "_target");
        // An empty groundAsset means the goal has no ground to look for.
        if (const std::string& ground = goal["groundAsset"].AsString(); !ground.empty()) ExpectSprite(ground);
    }
}

TEST_F(BoardArt, EveryBlockerCanFaceAnyWay) {
    const JsonDocument blockers = Table("Blocker.json");
    for (const JsonReader& blocker : blockers.Root().Items()) {
        // The empty suffix stands for the plain sprite, so each blocker needs three.
        for (const char* facing : {"", "Down", "Up"}) ExpectSprite(SpriteOf(blocker) + facing);
    }
}

}  // namespace
}  // namespace Bake
