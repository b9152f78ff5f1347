/*
 * Maps combo levels to the assets that praise them, as a list of rows under one root record.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

/// The praise that a combo of `hitLevel` earns.
struct ComboText {
    int hitLevel = 0;
    std::string asset;

    static void Members(auto& member) {
        member("hitLevel", &ComboText::hitLevel);
        member("asset", &ComboText::asset);
    }
};

struct ComboTextsConfig {
    static constexpr std::string_view kFileName = "ComboTextsConfig";

    // Rows stay in the order given; nothing here sorts them or bars two with the same hitLevel.
    std::vector<ComboText> comboTexts;

    static void Members(auto& member) { member("comboTexts", &ComboTextsConfig::comboTexts); }
};

}  // namespace Vantor
