/*
 * Checks event content for consistency and collects a sentence for each problem instead of
 * stopping at the first. Calendar rows become occurrences by feature, which must name existing
 * models; those of the four gameplay events must also follow one another without gap or overlap.
 * Remote events build occurrences from their own windows and pass through the same timeline check.
 * The tables are then checked one by one, with their texts, sprites and templates looked up among
 * the known names. Board checks share one record of positions, so clashes between different events
 * are found too.
 */
#include "tools/calendar/content_check.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "app/common/model/reward_type.h"

namespace Calendar {
namespace {

using namespace Vantor;

/// One occurrence of an event, both ends included.
struct Occurrence {
    std::string name;  ///< of its row
    int id = 0;
    std::int64_t start = 0;
    // Belongs to the occurrence, so in a proper timeline this moment is also the start of the next
    // one.
    std::int64_t finish = 0;
};

// The limit for one win streak tier. The message in CheckWinStreaks spells the number out, so
// change both together.
constexpr int kMaxGrantedTiersRewards = 3;

std::string_view NameOf(CalendarFeature feature) {
    // No default case, so that a compiler which warns about incomplete switches can point out a
    // feature added without a name.
    switch (feature) {
        case CalendarFeature::RewardRush: return "rewardRush";
        case CalendarFeature::RewardRushExtended: return "extendedRewardRush";
        case CalendarFeature::TropicalAdventure: return "tropicalAdventure";
        case CalendarFeature::StarRace: return "starRace";
        case CalendarFeature::SplashScreen: return "splashScreen";
    }
    return "?";
}

// Serves a single run: problems, occurrences and used positions pile up in the members and are
// never reset.
class Check {
public:
    Check(const Settings& content, const KnownNames& names) : content_(content), names_(names) {}

    // Can be called only on a temporary or a moved check, because it moves the problems out. They
    // are listed in the order of the calls below.
    std::vector<std::string> Run() && {
        CheckCalendar();
        // The numbers are the boards of a model, its packs of rewards and the most rewards in a
        // pack. So 15, 3, 5 stands for 15 boards and three packs of 1 to 5 rewards.
        CheckBoardEvent("RewardRush", content_.rewardRush, 5, 1, 5);
        CheckBoardEvent("ExtendedRewardRush", content_.extendedRewardRush, 15, 3, 5);
        CheckBoardEvent("EventMiniEpisode", content_.eventMiniEpisode, 9, 3, 6);
        CheckStarRace();
        CheckProgressEvents();
        CheckWinStreaks();
        CheckTutorial();
        CheckGrandPrix();
        CheckDefaultGraphics();
        CheckParameters();
        return std::move(problems_);
    }

private:
    void Fail(std::string problem) { problems_.push_back(std::move(problem)); }

    void Need(const std::string& place, const char* kind, const std::set<std::string>& known, const std::string& name) {
        // An empty name passes, which lets optional fields stay blank. Where a name is required,
        // the caller has to test for emptiness first, as NeedText does.
        if (!name.empty() && !known.contains(name)) Fail(fmt::format("{}: there is no {} \"{}\"", place, kind, name));
    }
    void NeedText(const std::string& place, const std::string& key) {
        if (key.empty()) return Fail(fmt::format("{}: a text key is missing", place));
        Need(place, "text", names_.texts, key);
    }

    void NeedRewards(const std::string& place, const std::vector<std::string>& types, const std::vector<int>& amounts,
                     std::size_t most) {
        if (types.size() != amounts.size())
            Fail(fmt::format("{}: {} reward types and {} quantities", place, types.size(), amounts.size()));
        if (types.empty() || types.size() > most)
            Fail(fmt::format("{}: {} rewards, where 1 to {} are shown", place, types.size(), most));
        // Lists of different length have been reported by now, and the pairs that exist are still
        // checked. With 3 types and 2 quantities the loop stops after two, so it never reads past
        // the shorter list.
        for (std::size_t index = 0; index < std::min(types.size(), amounts.size()); ++index)
            NeedReward(place, types[index], amounts[index]);
    }
    void NeedReward(const std::string& place, const std::string& type, int amount) {
        const auto known = ParseEnum<RewardType>(type);
        // NONE is a member of the enum, so it has to be refused separately from names that do not
        // parse. The quantity is tested in either case, and one reward can give two problems.
        if (!known || *known == RewardType::NONE) Fail(fmt::format("{}: there is no reward \"{}\"", place, type));
        if (amount <= 0) Fail(fmt::format("{}: the reward {} has the quantity {}", place, type, amount));
    }

    /// An event board has a positive id and a negative position of its own.
    void NeedBoards(const std::string& place, const std::vector<int>& boards, std::size_t count) {
        if (boards.size() != count)
            Fail(fmt::format("{}: {} boards, where the event plays {}", place, boards.size(), count));
        for (const int id : boards) {
            const auto board = FindById(content_.boards, id);
            if (!board || id <= 0) {
                Fail(fmt::format("{}: there is no board {}", place, id));
            } else if (board->position >= 0) {
                // The first board at a position is recorded by emplace, and a later one clashes
                // only if its id differs. With board 40 at -7, listing 40 again passes, in this
                // event or another, while board 41 at -7 is reported against 40.
                Fail(fmt::format("{}: board {} has the map position {}", place, id, board->position));
            } else if (!usedPositions_.emplace(board->position, id).second && usedPositions_[board->position] != id) {
                Fail(fmt::format("{}: board {} shares the position {} with board {}", place, id, board->position,
                                 usedPositions_[board->position]));
            }
        }
    }

    void CheckCalendar() {
        for (const auto& row : RowsOf(content_.eventCalendar)) {
            const std::string place = fmt::format("EventCalendar row {}", row->id);
            if (row->startDate < 0) Fail(fmt::format("{}: it starts at {}, before 1970", place, row->startDate));
            for (const CalendarFeature feature : kCalendarFeatures) {
                const int id = row->GetEntryId(feature);
                const std::int64_t duration = row->GetEntryDuration(feature);
                // Only entries that IsEntryEmpty accepts are skipped silently. Others with an id
                // or duration below 1 are reported and kept out of the occurrences, so the hole
                // they leave may be reported as a gap as well.
                if (row->IsEntryEmpty(feature)) continue;
                if (id < 1 || duration < 1) {
                    Fail(fmt::format("{}: {} has the id {} and the duration {}; an unused entry holds -1 in both",
                                     place, NameOf(feature), id, duration));
                    continue;
                }
                // A row that starts at 1000 with a duration of 500 finishes at 1500, and the next
                // row of this feature must start at exactly 1500.
                occurrences_[feature].push_back({place, id, row->startDate, row->startDate + duration});
            }
        }
        // These need the occurrences of all rows, so they come after the loop.
        CheckCalendarModels(CalendarFeature::RewardRush, content_.rewardRush);
        CheckCalendarModels(CalendarFeature::RewardRushExtended, content_.extendedRewardRush);
        CheckCalendarModels(CalendarFeature::TropicalAdventure, content_.eventMiniEpisode);
        CheckCalendarModels(CalendarFeature::StarRace, content_.starRace);
        // The splash screen is not in this list, so its entries may overlap or leave gaps. A
        // feature that no row uses gets an empty list from the map, and CheckTimeline reports
        // that.
        for (const CalendarFeature feature : {CalendarFeature::RewardRush, CalendarFeature::RewardRushExtended,
                                              CalendarFeature::TropicalAdventure, CalendarFeature::StarRace})
            CheckTimeline(std::string(NameOf(feature)), occurrences_[feature]);
        if (occurrences_[CalendarFeature::StarRace].size() != 1)
            Fail(fmt::format("EventCalendar: {} star race rows, where the league needs one",
                             occurrences_[CalendarFeature::StarRace].size()));
    }

    template <class Model>
    void CheckCalendarModels(CalendarFeature feature, const Table<Model>& models) {
        for (const Occurrence& occurrence : occurrences_[feature]) {
            if (!FindById(models, occurrence.id))
                Fail(fmt::format("{}: {} names the model {}, which does not exist", occurrence.name, NameOf(feature),
                                 occurrence.id));
        }
    }

    /// From 1970 to the last finish, one occurrence at a time: each starts where the one before finishes, with
    /// another id. Then the count at every edge and at far dates, as the activators see it.
    void CheckTimeline(const std::string& event, std::vector<Occurrence> occurrences) {
        if (occurrences.empty()) return Fail(fmt::format("{}: no occurrence at all", event));
        // The list is a copy, so the caller's order is untouched. Every comparison below is
        // between neighbours and means nothing without this order; the finish decides between
        // equal starts.
        std::sort(occurrences.begin(), occurrences.end(), [](const Occurrence& a, const Occurrence& b) {
            return std::tie(a.start, a.finish) < std::tie(b.start, b.finish);
        });
        // A first start at 0 or earlier passes; a start at 1 already leaves a moment uncovered.
        if (occurrences.front().start > 0)
            Fail(fmt::format("{}: nothing runs before {} ({})", event, occurrences.front().start,
                             occurrences.front().name));
        for (std::size_t index = 1; index < occurrences.size(); ++index) {
            // After a window from 0 to 100, a start at 99 overlaps and one at 101 leaves a gap. A
            // start at 100 is right, and only then are the ids compared, as two touching windows
            // must not run the same model.
            const Occurrence& before = occurrences[index - 1];
            const Occurrence& after = occurrences[index];
            if (after.start < before.finish) {
                Fail(fmt::format("{}: {} overlaps {}", event, after.name, before.name));
            } else if (after.start > before.finish) {
                Fail(fmt::format("{}: a gap between {} and {}", event, before.name, after.name));
            } else if (after.id == before.id) {
                Fail(fmt::format("{}: {} and {} run the model {} one after the other", event, before.name, after.name,
                                 after.id));
            }
        }
        // Windows 0 to 100 and 100 to 200 are tried at 0, 1, 99, 100, 101 and 199, and the last
        // finish adds 200. That covers each edge and the moments just inside it.
        std::vector<std::int64_t> moments;
        for (const Occurrence& occurrence : occurrences) {
            moments.insert(moments.end(), {occurrence.start, occurrence.start + 1, occurrence.finish - 1});
        }
        moments.push_back(occurrences.back().finish);
        CountAt(event, occurrences, moments);
    }

    void CountAt(const std::string& event, const std::vector<Occurrence>& sorted,
                 const std::vector<std::int64_t>& moments) {
        for (const std::int64_t moment : moments) {
            // The occurrences are sorted and, once the timeline holds, each finishes where the next starts.
            const auto first = std::lower_bound(sorted.begin(), sorted.end(), moment,
                                                [](const Occurrence& it, std::int64_t at) { return it.finish < at; });
            int count = 0;
            bool shared = false;
            for (auto it = first; it != sorted.end() && it->start <= moment; ++it) {
                if (moment > it->finish) continue;
                ++count;
                // Two occurrences may count only where one hands over to the next. At 100, the
                // windows 0 to 100 and 100 to 200 both match, shared is true and 2 is allowed. At
                // 99 only the first matches, and a second would be one too many. The very first
                // start is not shared, since the count is still 1 there.
                shared = shared || moment == it->finish || (count > 1 && moment == it->start);
            }
            if (count == 0 || count > (shared ? 2 : 1))
                Fail(fmt::format("{}: {} occurrences at {}", event, count, DateTime{moment}.ToString()));
        }
    }

    template <class Model>
    void CheckBoardEvent(const char* table, const Table<Model>& models, std::size_t boards, int packs,
                         std::size_t most) {
        // Neighbouring occurrences with the same id are refused by the timeline, so a single model
        // could fill no more than one calendar row.
        if (RowsOf(models).size() < 2) Fail(fmt::format("{}: two models at least must take turns", table));
        for (const auto& model : RowsOf(models)) {
            const std::string place = fmt::format("{} {}", table, model->id);
            if (model->id < 1) Fail(fmt::format("{}: ids begin at 1", place));
            NeedText(place, model->name);
            NeedBoards(place, model->boards, boards);
            NeedRewards(place, model->rewardTypes, model->rewardQuantities, most);
            // The type decides at compile time, because reward2 and reward3 would not compile for
            // models without them. The packs argument then decides at run time: with 1, the later
            // stages are not looked at.
            if constexpr (std::is_base_of_v<ThreeStageLiveOpModel, Model>) {
                if (packs == 3) {
                    NeedRewards(place + " stage 2", model->reward2Types, model->reward2Quantities, most);
                    NeedRewards(place + " stage 3", model->reward3Types, model->reward3Quantities, most);
                }
            }
            // Only models with this base have the fields below. The description is required, while
            // an empty icon, prefab or background passes.
            if constexpr (std::is_base_of_v<RewardRushLook, Model>) {
                NeedText(place, model->description);
                Need(place, "sprite", names_.sprites, model->icon);
                Need(place, "template", names_.templates, model->prefab);
                for (const std::string& background : model->background)
                    Need(place, "template", names_.templates, background);
            }
        }
    }

    void CheckStarRace() {
        const auto& races = RowsOf(content_.starRace);
        if (races.size() != 1)
            Fail(fmt::format("StarRace: {} models, where every season runs the same one", races.size()));
        for (const auto& race : races) {
            const std::string place = fmt::format("StarRace {}", race->id);
            NeedText(place, race->name);
            if (!race->isActive || race->leagueId.empty() || race->starsToQualify < 1)
                Fail(fmt::format("{}: it needs isActive, a LeagueId and starsToQualify", place));
            NeedRewards(place + " qualification", race->rewardTypes, race->rewardQuantities, 5);
            // Both lists go by place: index 0 is the prize of place 1, as an id in contestRewards
            // and as the prize itself in contestRewardsList. The loop below relies on that
            // pairing.
            if (race->contestRewards.empty() || race->contestRewards.size() != race->contestRewardsList.size())
                Fail(fmt::format("{}: the places' prizes must stand both in contestRewards and contestRewardsList",
                                 place));
            for (std::size_t index = 0; index < race->contestRewards.size(); ++index) {
                const auto prize = FindById(content_.contestRewards, race->contestRewards[index]);
                const std::string prizePlace = fmt::format("{} place {}", place, index + 1);
                if (!prize) {
                    Fail(fmt::format("{}: there is no ContestRewards {}", prizePlace, race->contestRewards[index]));
                    // Without the row there is nothing to compare, so this place is skipped and
                    // the next ones are still checked.
                    continue;
                }
                NeedRewards(prizePlace, prize->rewardTypes, prize->rewardQuantities, 5);
                Need(prizePlace, "sprite", names_.sprites, prize->icon);
                // Null when the second list is shorter, so the index stays in range and the
                // comparison is left out; the difference in length has been reported above.
                const auto& inline_ =
                    index < race->contestRewardsList.size() ? race->contestRewardsList[index] : nullptr;
                // Types and quantities must agree in value and order. The icon is not compared.
                if (inline_ && (inline_->rewardTypes != prize->rewardTypes ||
                                inline_->rewardQuantities != prize->rewardQuantities))
                    Fail(fmt::format("{}: the prize paid differs from the prize shown", prizePlace));
            }
        }
    }

    // Shared by the remote events, whose windows stand in their own configurations and not in the
    // calendar rows. It reports what is wrong with each configuration and then checks all windows
    // as one timeline.
    template <class Config>
    std::vector<Occurrence> RemoteOccurrences(const char* feature, const Table<Config>& configs) {
        std::vector<Occurrence> occurrences;
        std::set<int> ids;
        for (const auto& config : RowsOf(configs)) {
            const std::string place = fmt::format("{} {}", feature, config->featureInstanceId);
            // The set holds the ids seen so far, so of two configurations with the id 7 the second
            // is the one reported.
            if (config->featureInstanceId < 1 || !ids.insert(config->featureInstanceId).second)
                Fail(fmt::format("{}: each configuration needs an id of its own from 1", place));
            if (!config->IsValid()) Fail(fmt::format("{}: it is not valid", place));
            if (!config->gateSegmentId) Fail(fmt::format("{}: it has no gateSegmentId", place));
            if (config->activationDates.empty()) {
                Fail(fmt::format("{}: it has no activation window", place));
                // Only a configuration without dates stays out of the timeline. The ones reported
                // above still take part, so that their absence does not show up as a false gap.
                continue;
            }
            const DurationModel window = config->BuildDurationModel();
            occurrences.push_back({place, config->featureInstanceId, window.startTime, window.FinishTime()});
        }
        CheckTimeline(feature, occurrences);
        return occurrences;
    }

    void CheckProgressEvents() {
        // Windows and ids come first. The loop below goes over all rows again, so texts and
        // rewards are checked even for a configuration without a window.
        RemoteOccurrences("ProgressEvent", content_.progressEvent);
        for (const auto& config : RowsOf(content_.progressEvent)) {
            const std::string place = fmt::format("ProgressEvent {}", config->featureInstanceId);
            NeedText(place, config->eventName);
            NeedText(place, config->eventDescription);
            NeedText(place, config->iconName);
            // Need accepts an empty name, so both visuals may be left blank, unlike the three
            // texts above.
            Need(place, "template", names_.templates, config->visual);
            Need(place, "template", names_.templates, config->progressBarVisual);
            for (const ProgressEventEconomy& step : config->eventItems) {
                if (!step.IsValid()) continue;  // reported as invalid above
                // The key is put together from the enum's name for the task. A new task type
                // therefore needs a text under that key as soon as a step uses it.
                NeedText(place, "ProgressEvent_Task_" + std::string(EnumName(step.TaskType())));
                // Missing quantities are read as an empty list, so NeedRewards reports them as a
                // mismatch with the types.
                NeedRewards(place, step.rewardTypes, step.rewardQuantities.value_or(std::vector<int>{}), 5);
            }
        }
    }

    void CheckWinStreaks() {
        RemoteOccurrences("WinStreakEvent", content_.winStreakEvent);
        // Taken from the first gatekeeper row. With no row it is 0, and the garage test below then
        // finds nothing for a minimumLevel of 0 or more.
        const int garageLevel =
            RowsOf(content_.gatekeeper).empty() ? 0 : RowsOf(content_.gatekeeper).front()->garageUnlockLevel;
        for (const auto& config : RowsOf(content_.winStreakEvent)) {
            const std::string place = fmt::format("WinStreakEvent {}", config->featureInstanceId);
            for (const WinStreakTier& tier : config->tiers) {
                const std::string tierPlace = fmt::format("{} tier {}", place, tier.tierNumber);
                if (tier.rewards.empty() || std::ssize(tier.rewards) > kMaxGrantedTiersRewards)
                    Fail(fmt::format("{}: {} rewards, where 1 to 3 are granted", tierPlace, tier.rewards.size()));
                for (const Reward& reward : tier.rewards) {
                    NeedReward(tierPlace, reward.type, reward.quantity);
                    const RewardType type = reward.Type();
                    const bool garage =
                        type == RewardType::WS_SILVER_GARAGEBOOST || type == RewardType::WS_GOLDEN_GARAGEBOOST;
                    // If the garage opens at level 20, an event from level 15 may not grant these
                    // boosts, while one from level 20 may.
                    if (garage && config->minimumLevel < garageLevel)
                        Fail(fmt::format("{}: a garage boost before the garage opens at level {}", tierPlace,
                                         garageLevel));
                }
            }
        }
    }

    void CheckTutorial() {
        const auto& tutorial = content_.rewardRushTutorial;
        // Returns at once, as everything below reads the tutorial.
        if (!tutorial) return Fail("RewardRushTutorial: there is none, and the board events wait for it");
        const std::string place = fmt::format("RewardRushTutorial {}", tutorial->id);
        if (FindById(content_.rewardRush, tutorial->id))
            Fail(fmt::format("{}: a reward rush has the same id, and would share its progress", place));
        if (tutorial->duration <= 0) Fail(fmt::format("{}: it lasts {} hours", place, tutorial->duration));
        NeedText(place, tutorial->name);
        // These boards go into the same record of positions as those of the board events checked
        // before, so a clash with one of them is reported here.
        NeedBoards(place, tutorial->boards, 5);
        NeedRewards(place, tutorial->rewardTypes, tutorial->rewardQuantities, 5);
        // Level 13 is always taken, whatever the tables say, and each gatekeeper row and boost
        // adds its own. With a garage at 20 and a boost at 8, a minimumLevel of 8, 13 or 20 is
        // reported and 14 passes.
        std::set<int> busyLevels = {13};
        for (const auto& gate : RowsOf(content_.gatekeeper)) busyLevels.insert(gate->garageUnlockLevel);
        for (const auto& boost : RowsOf(content_.boosts)) busyLevels.insert(boost->unlockLevel);
        if (busyLevels.contains(tutorial->minimumLevel))
            Fail(fmt::format("{}: level {} already unlocks something, and the tutorial would be cut short", place,
                             tutorial->minimumLevel));
    }

    void CheckGrandPrix() {
        const auto& prix = content_.goldenGrandPrix;
        // Ends here because prix is dereferenced next. The tests that follow do not depend on one
        // another, so several can report at once.
        if (!prix) return Fail("GoldenGrandPrix: there is none");
        if (!prix->IsValid()) Fail("GoldenGrandPrix: it needs chestSettings and rewardsSettings");
        if (prix->leagueId.empty()) Fail("GoldenGrandPrix: it names no league");
        if (prix->activationDates.empty()) Fail("GoldenGrandPrix: it has no activation window");
        if (RowsOf(content_.endlessLevels).empty()) Fail("GoldenGrandPrix: there are no EndlessLevels to play");
    }

    void CheckDefaultGraphics() {
        // Goes through the enum and not the table, so that a type without a row is noticed.
        for (const DefaultGraphicType type : EnumValues<DefaultGraphicType>()) {
            const auto row =
                FindRow(content_.defaultGraphic, [type](const DefaultGraphic& it) { return it.type == type; });
            const std::string place = fmt::format("DefaultGraphic {}", EnumName(type));
            if (!row) {
                Fail(fmt::format("{}: there is no row", place));
                continue;
            }
            // The template is the one required name here, hence the separate test for emptiness. A
            // blank icon, title or description passes.
            if (row->prefab.empty()) Fail(fmt::format("{}: it names no template", place));
            Need(place, "template", names_.templates, row->prefab);
            Need(place, "sprite", names_.sprites, row->icon);
            Need(place, "text", names_.texts, row->title);
            Need(place, "text", names_.texts, row->description);
        }
    }

    void CheckParameters() {
        const auto& parameters = RowsOf(content_.parameters);
        if (parameters.empty()) return Fail("Parameters: there are none");
        // Only the first row is judged; further rows are not looked at.
        const Parameters& first = *parameters.front();
        if (first.churnTime <= 0) Fail("Parameters: churnTime 0 would greet every start as a return");
        if (first.eventIntroPopupInterval <= 0) Fail("Parameters: eventIntroPopupInterval 0 repeats the first intro");
        if (first.enableKestrelRageTransition)
            Fail("Parameters: enableKestrelRageTransition would let absent remote lists empty the tables");
        NeedRewards("Parameters churn", first.churnRewardTypes, first.churnRewardQuantities, 5);
    }

    const Settings& content_;
    const KnownNames& names_;
    // Filled by CheckCalendar alone. The remote events keep their occurrences in a local list.
    std::map<CalendarFeature, std::vector<Occurrence>> occurrences_;
    // Holds the first board met at each position, across all events and the tutorial.
    std::map<int, int> usedPositions_;  ///< board by position
    std::vector<std::string> problems_;
};

}  // namespace

// The check borrows both arguments for this one expression, and the returned strings are its own,
// so they may outlive the content and the names.
std::vector<std::string> CheckEventsContent(const Settings& content, const KnownNames& names) {
    return Check(content, names).Run();
}

}  // namespace Calendar
