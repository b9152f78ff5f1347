/*
 * Turns events of the game into floating scores, combo texts and the goal banner. Init subscribes
 * to matches, tile scores, finished moves and delayed score requests, and each handler builds an
 * animation, gives it a parent canvas and starts it. CleanupGame ends the subscriptions. The
 * banner and the rush hour score are called from outside instead.
 */
#include "app/game/views/hud/hud_effects.h"

#include "app/assets/audio_service.h"
#include "app/assets/contracts/i_view_animation_service.h"
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/framework/core/z_configs.h"
#include "app/game/contracts/i_board_view.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/contracts/i_layers.h"
#include "gameplay/boosters/tile_cleaner.h"
#include "gameplay/phases/i_move_controller.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/rules/match_controller.h"
#include "gameplay/score/i_score_controller.h"
#include "shared/text.h"

namespace Vantor {

std::string_view ChooseComboText(const std::vector<ComboText>& comboTexts, int combo) {
    int best = 0;
    std::string_view asset;
    for (const ComboText& text : comboTexts) {
        // With hit levels 3, 5 and 8, a combo of 6 picks 5. As best starts at 0, a text with a
        // level of 0 or less is not chosen, and the strict comparison keeps the first of two equal
        // levels.
        if (text.hitLevel > combo || text.hitLevel <= best) continue;
        best = text.hitLevel;
        asset = text.asset;
    }
    return asset;
}

// The order of the list decides when a name holds several words: "HonkBeep" gives "beep". The
// result points to a literal, so it outlives the local name.
std::string_view ComboSound(std::string_view asset) {
    const std::string name = ToLower(asset);
    for (const std::string_view sound : {"beep", "honk", "vroom", "whoosh"}) {
        if (name.find(sound) != std::string::npos) return sound;
    }
    return "zing";
}

void HudEffects::Init(IGame& game) {
    IPlayedLevel& board = game.Controller();
    // The handlers keep references to the score controller and the position provider, so
    // CleanupGame has to run before the game goes away.
    const IScoreController& score = board.ScoreController();
    const IPositionProvider& places = game.View().PositionProvider();

    board.MatchController().OnCarsMatched().Subscribe(untilCleanup_, [this, &score, &places](const FieldList& cars) {
        // Reads the first car for the color, so the list of matched cars must not be empty.
        ShowScoreFx({score.MatchCar().GetLast(), cars.front()->ColorAsText(), places.GetMatchCenter(cars)});
    });
    board.TileCleaner().OnScoreFxDisplayed().Subscribe(untilCleanup_, [this, &score, &places](FieldModel& field) {
        ShowScoreFx({score.RunCar().GetLast(), field.ColorAsText(), places.GetPosition(field.Position())});
    });
    board.MoveController().OnMoveFinished().Subscribe(untilCleanup_,
                                                      [this, &score] { ShowComboFx(score.LastCombo()); });
    game.View().OnDelayedShowScoreRequest().Subscribe(untilCleanup_,
                                                      [this](const ScoreFxSetup& setup) { ShowScoreFx(setup); });
}

void HudEffects::ShowScoreFx(const ScoreFxSetup& setup) {
    const AnimationBuilderPtr points = services_.ViewAnimationService().GetScoreAnimation(setup.score, setup.color);
    points->SetPosition(Vec3(setup.position, 0)).SetParent(layers_.GetPopupCanvas());
    // A delay of zero or less plays the points at once.
    if (setup.delay > 0) {
        points->Delay(setup.delay);
    } else {
        points->PlayAnimation();
    }
}

void HudEffects::ShowComboFx(int combo) {
    const auto& config = services_.ZConfigsService().GetConfig<ComboTextsConfig>();
    const std::string asset(ChooseComboText(config.comboTexts, combo));
    // A combo below the lowest level gets neither text nor sound.
    if (asset.empty()) return;
    services_.ViewAnimationService().GetComboTextAnimation(asset)->SetParent(layers_.GetCanvas()).PlayAnimation();
    services_.AudioService().Play(ComboSound(asset));
}

void HudEffects::ShowRushHourScoreFx(int score, std::string_view color, Vec2 position) {
    const AnimationBuilderPtr points = services_.ViewAnimationService().GetRushHourScoreAnimation(score, color);
    points->SetPosition(Vec3(position, 0)).SetParent(layers_.GetCanvas()).PlayAnimation();
}

void HudEffects::ShowBanner(std::function<void()> onComplete, const std::vector<GameTarget>& targets) {
    // With no real goal, onComplete runs before this call returns, so the caller must be ready for
    // that.
    if (targets.empty() || (targets.size() == 1 && targets[0].type == TargetType::Empty)) return onComplete();

    IViewAnimationService& animations = services_.ViewAnimationService();
    const ITranslationService& texts = services_.TranslationService();
    const auto icon = [&](std::size_t goal) { return services_.SpriteFactoryService().Get(targets[goal].view.sprite); };

    AnimationBuilderPtr banner;
    // The double banner has room for two icons, so goals after the second do not appear.
    if (targets.size() > 1) {
        banner = animations.GetDoubleTargetRuleBannerAnimation(texts.Translate("GameTargetRule_DoubleGoal"),
                                                               {icon(0), icon(1)});
    } else {
        // In the editor the rule is the plain name of the target type, with no translation looked
        // up.
        std::string rule = services_.IsEditor() ? EnumName(targets[0].type) : texts.Translate(targets[0].lockits.rule);
        banner = animations.GetSingleRuleBannerAnimation(std::move(rule), icon(0));
    }
    // Completion is bound to untilCleanup_, so a banner cut short by the end of the game does not
    // call back into it.
    banner->SetParent(layers_.GetPopupCanvas()).Done(untilCleanup_, std::move(onComplete)).PlayAnimation();
    services_.AudioService().Play("banner_cel");
}

}  // namespace Vantor
