#pragma once

#include "app/content/model/settings.h"

namespace Vantor {

/// Puts a remote feature's results where the game looks for them: most into their own table as they are, the
/// scheduled ones into a calendar too. The type of the rows picks the converter.
namespace Converters {

void ClearCalendar(Settings& settings, CalendarFeature feature);

/// Enters the model in each of its windows that no other of its kind has taken, and gives their number.
int Schedule(Settings& settings, CalendarFeature feature, const KestrelStaticData& model);

/// Removes what the feature's earlier results left.
template <class Row>
void ClearCachedData(Settings& settings, Table<Row> Settings::* table) {
    if constexpr (EventCalendarFeature<Row>) {
        if (settings.*table) (settings.*table)->clear();
        ClearCalendar(settings, Row::kCalendarFeature);
    }
    if constexpr (std::is_same_v<Row, StarRaceModel>) {
        if (settings.contestRewards) settings.contestRewards->clear();
    }
}

void ClearCachedData(Settings& settings, Table<PromoOffer> Settings::* table);
void ClearCachedData(Settings& settings, Table<CommunicationModel> Settings::* table);

template <class Row>
void AddEntriesToSettings(Settings& settings, Table<Row> Settings::* table, const Rows<Row>& results) {
    if constexpr (EventCalendarFeature<Row>) {
        for (const auto& model : results) {
            const int windows = Schedule(settings, Row::kCalendarFeature, *model);
            if (windows == 0) continue;
            if constexpr (std::is_same_v<Row, StarRaceModel>) model->SetContestRewards(settings.contestRewards);
            std::fill_n(std::back_inserter(EnsureRows(settings.*table)), windows, model);
        }
    } else {
        settings.*table = results;
    }
}

void AddEntriesToSettings(Settings& settings, Table<PromoOffer> Settings::* table, const Rows<PromoOffer>& offers);
void AddEntriesToSettings(Settings& settings, Table<CommunicationModel> Settings::* table,
                          const Rows<CommunicationModel>& popups);
void AddEntriesToSettings(Settings& settings, Table<ExchangePack> Settings::* table, const Rows<ExchangePack>& packs);
void AddEntriesToSettings(Settings& settings, Table<PricelistProduct> Settings::* table,
                          const Rows<PricelistProduct>& products);

}  // namespace Converters

}  // namespace Vantor
