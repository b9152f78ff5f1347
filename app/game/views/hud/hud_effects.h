#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/common/model/content/combo_texts_config.h"
#include "app/game/views/hud/i_game_hud_view.h"

namespace Vantor {

class IApplicationServices;
class ILayers;
struct ScoreFxSetup;

/// The asset of the highest hit level that the combo reaches, the first among equals; empty when it reaches none.
std::string_view ChooseComboText(const std::vector<ComboText>& comboTexts, int combo);
std::string_view ComboSound(std::string_view asset);

/// What floats over the board: points, praise for a combo, and the banner with the goals.
class HudEffects final : public IGameHudView {
public:
    HudEffects(IApplicationServices& services, ILayers& layers) : services_(services), layers_(layers) {}

    void Init(IGame& game) override;
    void CleanupGame() override { untilCleanup_.Renew(); }

    void ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>& targets);
    void ShowRushHourScoreFx(int score, std::string_view color, Vec2 position);

private:
    void ShowScoreFx(const ScoreFxSetup& setup);
    void ShowComboFx(int combo);

    IApplicationServices& services_;
    ILayers& layers_;
    Lifetime untilCleanup_;
};

}  // namespace Vantor
