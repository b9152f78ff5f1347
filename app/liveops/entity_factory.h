#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "app/liveops/model/kestrel_live_op_models.h"
#include "app/liveops/model/live_op_entity.h"
#include "app/liveops/model/live_op_models.h"
#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

/// The occurrences of one model. A calendar model runs once for each calendar row that names it, in the rows' order;
/// a remote one once, in the first window of its configuration. Nothing here looks at the clock: past and future
/// occurrences are all given, and the activator picks.
template <class T>
class LiveOpEntityFactory {
public:
    static constexpr bool kRemote = std::is_base_of_v<ILiveOpKestrelModel, T>;

    /// A remote model needs no settings.
    explicit LiveOpEntityFactory(const ISettingsService* settings = nullptr) : settings_(settings) {}

    std::vector<LiveOpEntity<T>> Get(const std::shared_ptr<T>& model) const {
        std::vector<LiveOpEntity<T>> entities;
        if (IsEmpty(model.get())) return entities;
        if constexpr (kRemote) {
            entities.push_back({model, model->config->BuildDurationModel()});
        } else {
            // The rows in their order. A duration of -1 ends before it starts, so no time test accepts it.
            const int id = model->Id();
            for (const auto& row : RowsOf(settings_->Content().eventCalendar)) {
                if (row && row->GetEntryId(T::kCalendarFeature) == id)
                    entities.push_back({model, {row->startDate, row->GetEntryDuration(T::kCalendarFeature)}});
            }
        }
        return entities;
    }

private:
    const ISettingsService* settings_;
};

using RewardRushEntityFactory = LiveOpEntityFactory<RewardRushModel>;
using ExtendedRewardRushEntityFactory = LiveOpEntityFactory<RewardRushExtendedModel>;
using TropicalAdventureEntityFactory = LiveOpEntityFactory<TropicalAdventureModel>;
using StarRaceEntityFactory = LiveOpEntityFactory<StarRaceModel>;

}  // namespace Vantor
