#pragma once

#include <gmock/gmock.h>

#include "engine/runtime/test_driver.h"
#include "engine/ui/canvas.h"
#include "shared/storage/files.h"

namespace Engine {

/// A running engine with no content but what a test adds, and a canvas whose units are screen pixels.
class Stage : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{200, 300};

    Stage() { canvas.Require<CanvasScaler>()->SetReferenceSize(kMiddle * 2.0f); }

    Node Make(std::string_view json) { return Make(json, canvas); }
    Node Make(std::string_view json, Node parent) {
        runtime.Templates().Add("Test", json);
        return runtime.Templates().Instantiate("Test", parent);
    }

    /// Each row of colours is a row of 10 x 10 pixel blocks, the top one first.
    void AddSprite(std::string path, const std::vector<std::vector<uint32_t>>& rgba, const Insets& border = {}) {
        Bitmap bitmap{static_cast<int>(rgba[0].size()) * 10, static_cast<int>(rgba.size()) * 10, 4, {}};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                for (const int shift : {24, 16, 8, 0}) bitmap.pixels.push_back((rgba[y / 10][x / 10] >> shift) & 0xff);
            }
        }
        runtime.Sprites().Add(path, runtime.Sprites().FromBitmap(std::move(bitmap), path, border));
    }

    /// "left bottom width height" on the screen, rounded.
    std::string Box(Node node) {
        const Rect rect = BoundsOf(node.WorldRect(), runtime.GetCamera().WorldToScreen());
        return fmt::format("{} {} {} {}", std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                           std::lround(rect.Height()));
    }

    TemporaryFolder resources;
    TestDriver driver{{.size = kMiddle * 2.0f, .resourceFolder = resources.Path()}};
    Runtime& runtime = driver.GetRuntime();
    Node canvas = CreateScreenCanvas(driver.GetScene(), "Canvas");
    Lifetime lifetime;
};

}  // namespace Engine
