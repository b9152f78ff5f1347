/*
 * Readies a created game for play. Process fills the object pools first, then has the session make
 * its fields and rules, builds the view, and last decides whether the game gets a booster advisor.
 * That last decision, GateKeeperProcess, can also be called alone through the interface.
 */
#include "app/game/game_init_process.h"

#include "app/analytics/contracts/i_funnel_service.h"
#include "app/assets/animation_curve_service.h"
#include "app/assets/prefab_service.h"
#include "app/common/model/content/combo_texts_config.h"
#include "app/framework/core/z_configs.h"
#include "app/game/contracts/i_game_service.h"
#include "app/game/game.h"
#include "app/game/suggest_boost_behaviour.h"
#include "app/state/contracts/i_game_state_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "app/ui/contracts/i_game_view_model.h"
#include "app/ui/contracts/i_layers.h"
#include "engine/runtime/runtime.h"
#include "gameplay/field/gameplay_prefab_utils.h"
#include "gameplay/level/car.h"
#include "gameplay/setup/level_error.h"

namespace Vantor {
namespace {

// Cars, blockers and targets are stocked to this number, whatever the level on the board contains.
constexpr int kFieldsOfAKind = 5;

// An initializer_list only points at its array. The arrays here live as long as kStocks because
// the table is brace-initialised in place; a Stock copied from a temporary would keep a dangling
// list.
struct Stock {
    int count;
    std::initializer_list<std::string_view> assets;
};

const Stock kStocks[] = {
    {20, {"SparkleFX/SparkleFX.prefab"}},
    {1, {GameplayPrefabUtils::kPoliceCar, GameplayPrefabUtils::kJoker, GameplayPrefabUtils::kClown}},
    {5, {"Blockade/Blockade1.prefab", "Blockade/Blockade2.prefab", "Blockade/Blockade3.prefab"}},
    {5, {GameplayPrefabUtils::kHeli, "SleepCloud/SleepCloud.prefab", "snow/Snow_End.prefab", "snow/Snow_Start.prefab"}},
    {1, {"JokerSplash/JokerSplash.prefab", "BoosterCleanLine/CleanLineBoost_Signal.prefab"}},
    {1, {"RuleBaner", "RushHours_Background", "EndOfSpaceBanner", "FinishLevelBanner"}},
    {10, {"RushHours_Sparkle", "DriveSmoke/DriveSmoke.prefab", "BoomCar/Boom.prefab"}},
    {4, {"clown/BubbleFX.prefab"}},
    {1, {"tutorial/HelperHand.prefab", "TutorialBlend", "Target"}},
    {1,
     {"CarTrailFxRed", "CarTrailFxYellow", "CarTrailFxGreen", "CarTrailFxViolet", "CarTrailFxBlue", "CarTrailFxOrange",
      "CarTrailFx", "CarTrailFxPolice", "CarTrailFxClown"}},
    {3,
     {"ScoreBlue", "ScoreGreen", "ScoreOrange", "ScoreRed", "ScoreSmog", "ScoreTarget", "ScoreViolet", "ScoreYellow"}},
    {2,
     {"ScoreRushHoursBlue", "ScoreRushHoursGreen", "ScoreRushHoursOrange", "ScoreRushHoursRed", "ScoreRushHoursViolet",
      "ScoreRushHoursYellow"}},
};

void TopUp(PrefabService& prefabs, std::string_view asset, int count) {
    // With 2 idle instances and a count of 5, five are taken out, the 2 first and then 3 new ones,
    // and all five go back.
    if (prefabs.GetPoolCount(asset) >= count) return;
    // The pool gives out its idle ones first, so the whole count must be out at once for any to be new.
    std::vector<Node> taken;
    taken.reserve(count);
    for (int i = 0; i < count; ++i) taken.push_back(prefabs.Get(kPooledPrefab, asset));
    for (const Node instance : taken) prefabs.Return(instance);
}

/// Tops up the pools of what a level shows and loads the curves, so that no move waits for a template to be built.
void PreLoaderProcess(const GamePeers& peers) {
    PrefabService& prefabs = peers.prefabs;
    // An asset named by several sources ends up with at least the largest count asked for, since
    // TopUp leaves a pool alone that is already big enough.
    for (const Stock& stock : kStocks) {
        for (const std::string_view asset : stock.assets) TopUp(prefabs, asset, stock.count);
    }
    for (const Car& car : GameplayPrefabUtils::GetCars()) TopUp(prefabs, car.asset, kFieldsOfAKind);
    for (const ComboText& text : peers.configs->GetConfig<ComboTextsConfig>().comboTexts) {
        TopUp(prefabs, text.asset, 1);
    }

    // The tables are downloaded: a row that this version cannot show must not stop the levels that do without it.
    const auto topUpRow = [&](std::string_view asset) {
        if (peers.runtime.Templates().Has(asset)) TopUp(prefabs, asset, kFieldsOfAKind);
    };
    for (const Blocker& row : peers.settings.GetBlockers()) topUpRow(row.asset);
    for (const Target& row : peers.settings.GetTargets()) topUpRow(row.asset);

    peers.curves.Load();
}

}  // namespace

void GameInitProcess::Process(IGame& game, IGameHud& hud) {
    PreLoaderProcess(peers_);
    game.Session().CreateFields();
    game.Session().CreateRules();
    // Build is reached through the concrete class, so an IGame of another kind ends in
    // std::bad_cast.
    BlameLevel(game.Board(), [&] { dynamic_cast<Game&>(game).View().Build(hud, games_.GameViewModel().Layers()); });
    GateKeeperProcess(game);
}

void GameInitProcess::GateKeeperProcess(IGame& game) {
    IFunnelService* const funnel = peers_.funnel.Find();  // the level editor counts no attempts
    // The advisor is considered just when the game's position equals the level held in the state.
    if (funnel == nullptr || game.Position() != peers_.state.Level()) return;
    // With a minimum of 3, fail counts of 0 to 2 stop here and 3 goes on.
    if (funnel->LevelFunnel().FailCount() < peers_.settings.GetParameters().suggestBoostMinFailCount) return;
    // The advisor binds to the game's controller in its constructor, so Process comes here after
    // the rules are made.
    game.Advise(std::make_unique<SuggestBoostBehaviour>(peers_, game));
}

}  // namespace Vantor
