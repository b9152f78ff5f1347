/*
 * Compares a screenshot with a stored reference picture, and checks the boxes and words of the
 * labels in a window. A screenshot gets its file name from the running test, is reduced, and is
 * then either stored as the new reference or measured pixel by pixel against the old one. Failures
 * go to GoogleTest without ending the test, so a journey goes on to its later pictures.
 */
#include "tests/journeys/support/looks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "shared/storage/files.h"
#include "tests/support/folders.h"

namespace Vantor {
namespace {

// Averaged over eight by eight pixels, a sprite that is missing or out of place moves far more than this, while the
// rounding of one blend or another does not reach it.
constexpr int kTolerance = 6;

struct Difference {
    int largest = 0;
    int pixels = 0;
    int x = 0;
    int y = 0;
};

// Both pictures must have the same size, as one index serves both. Alpha is left out. With pixels
// that differ by 4, 9 and 7, the result counts two above the tolerance of 6 and gives the place of
// the 9; of equal differences the first in reading order stays.
Difference Compare(const Engine::Bitmap& now, const Engine::Bitmap& before) {
    Difference found;
    for (int y = 0; y < now.height; ++y) {
        for (int x = 0; x < now.width; ++x) {
            const size_t at = (static_cast<size_t>(y) * now.width + x) * 4;
            int largest = 0;
            for (size_t part = 0; part < 3; ++part) {
                largest = std::max(largest, std::abs(now.pixels[at + part] - before.pixels[at + part]));
            }
            if (largest > kTolerance) ++found.pixels;
            if (largest > found.largest) found = {largest, found.pixels, x, y};
        }
    }
    return found;
}

// A test may show the same moment more than once, and two tests may give their pictures the same name.
std::string ReferenceName(const std::filesystem::path& name) {
    static std::map<std::string, int> taken;
    // Null outside a running test, so this may be called only from within one.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string unique = fmt::format("{}.{}.{}", test.test_suite_name(), test.name(), name.stem().string());
    // The count before this call is 0 for the first picture, which gets no suffix; the second gets
    // ".2", the third ".3". A reference therefore belongs to its place in the test's order of
    // pictures.
    if (const int before = taken[unique]++) unique += fmt::format(".{}", before + 1);
    // Names of parameterised tests hold slashes, which would otherwise be read as folders.
    std::replace(unique.begin(), unique.end(), '/', '.');
    return unique + ".png";
}

}  // namespace

void ExpectLooksAsBefore(const Engine::IImageCodec& codec, std::string_view png, const std::filesystem::path& name) {
    const std::string file = ReferenceName(name);
    const std::filesystem::path reference = Testing::SourceFolder() / "tests/journeys/looks" / file;
    // The full picture, for a person to look at: CARPOOL_LOOKS_FOLDER=/tmp/looks keeps each one there.
    if (const char* folder = std::getenv("CARPOOL_LOOKS_FOLDER")) {
        // Written ahead of every return below, so the full picture is there even when the
        // comparison fails.
        Jastrel::Shared::WriteFile(std::filesystem::path(folder) / file, png);
    }
    // Three halvings divide each side by eight: 800 pixels become 100.
    const Engine::Bitmap now = codec.DecodeHalved(png, 3);
    // Any value turns this on, even "0", since only the variable's presence is tested.
    if (std::getenv("CARPOOL_UPDATE_LOOKS")) {
        Jastrel::Shared::WriteFile(reference, codec.EncodePng(now));
        return;
    }
    if (!std::filesystem::exists(reference)) {
        ADD_FAILURE() << "There is no picture " << reference.string() << " to compare with: make it with "
                      << "CARPOOL_UPDATE_LOOKS=1 and look at it";
        return;
    }
    const Engine::Bitmap before = codec.Decode(Jastrel::Shared::ReadFile(reference));
    if (before.width != now.width || before.height != now.height) {
        ADD_FAILURE() << file << " is " << now.width << "x" << now.height << ", and was " << before.width << "x"
                      << before.height;
        return;
    }
    const Difference difference = Compare(now, before);
    EXPECT_EQ(difference.pixels, 0) << fmt::format(
        "{} looks different: {} pixels moved by more than {}, the most by {} at ({}, {}) of the reduced picture", file,
        difference.pixels, kTolerance, difference.largest, difference.x, difference.y);
}

void ExpectTextsOnScreen(Engine::Node root, const Engine::Rect& window, std::string_view name) {
    for (const Engine::Ref<Engine::Label>& label : root.GetAllInChildren<Engine::Label>()) {
        if (!label->GetNode().ActiveInHierarchy() || label->Text().empty()) continue;
        const Engine::Rect place = label->GetNode().WorldRect();
        // Strict comparisons: in a window from 0 to 100, a box that starts at 100 merely touches
        // it and is passed over, while one from 90 to 110 reaches in and must then lie inside.
        const bool reaches = place.max.x > window.min.x && place.min.x < window.max.x && place.max.y > window.min.y &&
                             place.min.y < window.max.y;
        if (!reaches) continue;
        EXPECT_TRUE(window.Contains(place.min) && window.Contains(place.max))
            << name << ": " << label->Text() << " is cut off";
        EXPECT_EQ(label->Text().find('_'), std::string::npos) << name << ": " << label->Text();
    }
}

}  // namespace Vantor
