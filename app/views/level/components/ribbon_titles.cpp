/*
 * Chooses the title for a level's ribbon and fills in its number. A game type's own key wins;
 * where it has none, the title falls back to the normal or hard table with the board's position.
 * The occasion's numeric value is the column in every table.
 */
#include "app/views/level/components/ribbon_titles.h"

#include <array>

#include "app/contracts/liveops/i_live_ops_service.h"
#include "app/contracts/startup/i_translation_service.h"

namespace Vantor {
namespace {

// By occasion.
using Keys = std::array<const char*, 4>;

// The entries must follow the order of `TitleOccasion`, whose values must stay within 0 to 3. The
// hard table shares the normal key in column 1 but has its own in column 3.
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
        case GameType::GoldenGrandPrix: return {"GGP_Round", nullptr, nullptr, nullptr};
        // An empty `Keys` holds four null pointers, so each occasion falls back.
        default: return {};
    }
}

TextParameters EventLevel(ILiveOpsService& liveOps, TitleOccasion occasion, GameType gameType) {
    switch (gameType) {
        case GameType::RewardRush: return {{"eventLevel", liveOps.RewardRush().Level()}};
        case GameType::RewardRushExtended: return {{"eventLevel", liveOps.RewardRushExtended().Level()}};
        case GameType::TropicalAdventure: {
            ITropicalAdventure& event = liveOps.TropicalAdventure();
            // A win shows the progress count, the other occasions the event's level.
            return {{"level", occasion == TitleOccasion::Won ? event.ProgressProvider().Current() : event.Level()}};
        }
        default: return {};
    }
}

}  // namespace

std::string RibbonTitle(const ICarServices& services, TitleOccasion occasion, const Board& board, GameType gameType) {
    const ITranslationService& texts = services.TranslationService();
    const auto column = static_cast<std::size_t>(occasion);
    // `RewardRush` in column 0 finds null and, on a normal board, gets "LevelStartPopup_Title"
    // with `level`; in column 2 it gets "EventSuccess_Title" with `eventLevel`. Parameter names
    // must match those in the texts.
    if (const char* const key = OwnKeys(gameType)[column]) {
        return texts.Translate(key, EventLevel(services.LiveOps(), occasion, gameType));
    }
    return texts.Translate((board.isHard ? kHard : kNormal)[column], {{"level", board.position}});
}

}  // namespace Vantor
