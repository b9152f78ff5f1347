/*
 * Picks the translation key and the level number for a popup's title. The game type is first
 * resolved to the one the level is titled by, then that type's own keys are tried, one column per
 * occasion. Where it has no key, the normal or hard table takes over at the same column, with the
 * board's position as the number. After a level, the play manager, if there is one, supplies the
 * played number for the rush events.
 */
#include "app/game/views/level/components/ribbon_titles.h"

#include <array>

#include "app/game/contracts/game_view_services.h"
#include "app/liveops/contracts/i_live_ops_service.h"
#include "app/play/contracts/i_play_service.h"
#include "app/startup/contracts/i_translation_service.h"

namespace Vantor {
namespace {

// By occasion.
using Keys = std::array<const char*, 4>;

// The columns follow the order of TitleOccasion, so a new occasion needs a new entry here, in the
// hard table and in OwnKeys.
constexpr Keys kNormal{"LevelStartPopup_Title", "LevelLosePopup_Title", "LevelWinPopup_Title", "LevelLosePopup_Title"};
constexpr Keys kHard{"HardLevelStartPopup_Title", "LevelLosePopup_Title", "HardLevelWinPopup_Title",
                     "HardLevelLosePopup_Title"};

// Null where the game type has no title of its own.
Keys OwnKeys(GameType gameType) {
    switch (gameType) {
        case GameType::RewardRush: return {nullptr, "EventFail_Title", "EventSuccess_Title", "EventFail_Title"};
        case GameType::RewardRushExtended:
            return {nullptr, "EventExtendedFail_Title", "EventExtendedSuccess_Title", "EventExtendedFail_Title"};
        case GameType::TropicalAdventure:
            return {"MiniEpisodeStart_Title", "MiniEpisodeLose_Title", "MiniEpisodeSuccess_Title",
                    "MiniEpisodeLose_Title"};
        case GameType::EndlessLevels:
            return {"EndlessLevel_StartPopup_Title", "EndlessLevel_LosePopup_Title", "EndlessLevel_WinPopup_Title",
                    "EndlessLevel_LosePopup_Title"};
        case GameType::GoldenGrandPrix: return {"GGP_Round", nullptr, "GGP_Round", "GGP_Round"};
        // Value-initialised, so all four keys are null and the title comes from the general
        // tables.
        default: return {};
    }
}

bool AfterPlay(TitleOccasion occasion) {
    return occasion == TitleOccasion::Won || occasion == TitleOccasion::Lost;
}

// A won level has already moved its event on to the next one, so the title after a level names the level played.
int RushLevel(const GameViewServices& services, TitleOccasion occasion, int next) {
    // Before a level, or without a manager, the event's own count is used.
    const IPlayManager* const manager = services.PlayService().Manager();
    return AfterPlay(occasion) && manager != nullptr ? manager->CurrentLevel() : next;
}

TextParameters EventLevel(const GameViewServices& services, TitleOccasion occasion, GameType gameType) {
    ILiveOpsService& liveOps = services.LiveOps();
    switch (gameType) {
        case GameType::RewardRush: return {{"eventLevel", RushLevel(services, occasion, liveOps.RewardRush().Level())}};
        case GameType::RewardRushExtended:
            return {{"eventLevel", RushLevel(services, occasion, liveOps.RewardRushExtended().Level())}};
        case GameType::TropicalAdventure: {
            ITropicalAdventure& event = liveOps.TropicalAdventure();
            return {{"level", occasion == TitleOccasion::Won ? event.ProgressProvider().Current() : event.Level()}};
        }
        default: return {};
    }
}

// A grand prix level is played as an endless level, and titled as the grand prix.
GameType TitledType(const GameViewServices& services, TitleOccasion occasion, GameType gameType) {
    const IPlayManager* const manager = services.PlayService().Manager();
    // The manager is consulted when it is playing the type asked about; otherwise the caller's
    // type stands. An endless level started as a grand prix thus becomes GoldenGrandPrix here, and
    // its win is titled with "GGP_Round".
    if (!AfterPlay(occasion) || manager == nullptr || manager->GameType() != gameType) return gameType;
    return manager->StartedAs();
}

}  // namespace

std::string RibbonTitle(const ITranslationService& texts, const GameViewServices& services, TitleOccasion occasion,
                        const Board& board, GameType gameType) {
    const auto column = static_cast<std::size_t>(occasion);
    // Has to come before the lookup, as both the key and its parameters depend on the resolved
    // type.
    gameType = TitledType(services, occasion, gameType);
    // A reward rush at Start has a null in column 0, so on a hard board it ends up with
    // "HardLevelStartPopup_Title" and the board's position.
    if (const char* const key = OwnKeys(gameType)[column]) {
        return texts.Translate(key, EventLevel(services, occasion, gameType));
    }
    return texts.Translate((board.isHard ? kHard : kNormal)[column], {{"level", board.position}});
}

}  // namespace Vantor
