/*
 * Works out which goals a level popup lists and puts them on its placements. Before a level they
 * come from the configured targets, filtered by the board's data, and carry no counter. After one
 * they come from the game, with the progress of each goal as text. Both ways, a lone Empty target
 * gives a description without items, and the component then switches to the label made for text
 * alone.
 */
#include "app/game/views/level/components/target_score.h"

#include <algorithm>

#include "app/common/contracts/i_application_services.h"
#include "app/game/contracts/i_game.h"
#include "app/game/views/level/style.h"
#include "app/state/contracts/i_boards_data_service.h"
#include "app/state/contracts/i_settings_service.h"
#include "gameplay/rules/i_played_level.h"
#include "gameplay/targets/i_target_controller.h"

namespace Vantor {
namespace {

// The first frame stands in when the sprite service does not have the main sprite.
Sprite IconOf(const SpriteService& sprites, const std::string& sprite, const std::string& firstFrameSprite) {
    return sprites.Get(sprites.DoesContain(sprite) ? sprite : firstFrameSprite);
}

// In the order of their icons. A level without a goal counts as one to be emptied.
std::vector<Target> TargetsOf(const IApplicationServices& services, Board& board) {
    const auto load = [&](const Board& header) { return services.BoardsDataService().GetData(header.id); };
    const std::vector<TargetData>& listed = board.GetBoardDataSafe(load)->Targets();
    std::vector<Target> targets = services.SettingsService().GetTargets();
    // Filtering the configured targets, instead of looking up the listed ones, means that a goal
    // listed twice appears once and an id the settings do not know drops out.
    std::erase_if(targets, [&](const Target& target) {
        if (listed.empty()) return target.type != TargetType::Empty;
        return std::none_of(listed.begin(), listed.end(), [&](const TargetData& goal) { return goal.id == target.id; });
    });
    // The id breaks ties between targets with the same icon order, so the result does not depend
    // on the order in the settings.
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
        return std::pair(TargetsInfo::IconTargetOrder(a.type), a.id) <
               std::pair(TargetsInfo::IconTargetOrder(b.type), b.id);
    });
    return targets;
}

}  // namespace

Goals Goals::Of(const IApplicationServices& services, Board& board) {
    const std::vector<Target> targets = TargetsOf(services, board);
    // With no matching target there is neither an item nor a description, and targets[0] below
    // must not be read.
    if (targets.empty()) return {};
    const bool single = targets.size() == 1;
    // A single target's name serves as the translation key; two or more share one general text.
    Goals goals{.description = services.TranslationService().Translate(single ? targets[0].name : "Target_DoubleGoal")};
    if (single && targets[0].type == TargetType::Empty) return goals;
    for (const Target& target : targets) {
        goals.items.push_back({IconOf(services.SpriteFactoryService(), target.Sprite(), target.FirstFrameSprite())});
    }
    return goals;
}

Goals Goals::Of(const IApplicationServices& services, const IGame& game, std::string description) {
    const auto& targets = game.Settings().targets.Ordered();
    Goals goals{.description = std::move(description)};
    if (targets.size() == 1 && targets[0].value.type == TargetType::Empty) return goals;
    const TargetStrategies& strategies = game.Controller().TargetController().Strategies();
    for (const auto& [id, target] : targets) {
        // The target's id is also its key among the strategies, and the entry is used at once, so
        // each ordered target needs a strategy.
        goals.items.push_back(
            {IconOf(services.SpriteFactoryService(), target.view.sprite, target.view.firstFrameSprite),
             strategies[id]->Progress().ToString()});
    }
    return goals;
}

void TargetPlacement::Members(MemberVisitor& member) {
    member("Root", root, ".");
    member("Icon", icon);
    member("Counter", counter);
}

void TargetScorePopupComponentReferences::Members(MemberVisitor& member) {
    ViewReferences::Members(member);
    member("ScoreFrame", scoreFrame, ".");
    member("Targets", targets);
    member("Description", description);
    member("DescriptionOnly", descriptionOnly);
}

void TargetScorePopupComponent::OnShow() {
    const auto& parts = Component();
    parts.scoreFrame->SetSprite(Sprites().Get(Style::Of(isHard_).innerFrame));
    // Runs over the placements, not the items: with three placements and two goals the third is
    // switched off before its missing item could be read, and goals beyond the last placement are
    // not shown.
    for (std::size_t i = 0; i < parts.targets.size(); ++i) {
        const TargetPlacement& placement = parts.targets[i];
        placement.root.SetActive(i < goals_.items.size());
        if (i >= goals_.items.size()) continue;
        placement.icon->SetSprite(goals_.items[i].icon);
        placement.counter->SetText(goals_.items[i].counter);
    }
    const bool textOnly = goals_.items.empty();
    // Exactly one of the two labels is active, and that one gets the text.
    parts.description->GetNode().SetActive(!textOnly);
    parts.descriptionOnly->GetNode().SetActive(textOnly);
    (textOnly ? parts.descriptionOnly : parts.description)->SetText(goals_.description);
}

}  // namespace Vantor
