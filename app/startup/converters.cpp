/*
 * Writes the results of remote features into the tables of `Settings`. Event models go into
 * calendar rows shared by all event features, one row for each start time; offers and popups get
 * calendars of their own, with one row for each window. The two shops are replaced as a whole.
 */
#include "app/startup/converters.h"

namespace Vantor {

namespace Converters {

namespace {

// A row without metadata has no windows, so it is never scheduled.
std::vector<DurationModel> WindowsOf(const RemoteOrigin& row) {
    return row.kestrelBaseConfig ? row.kestrelBaseConfig->GetFeatureStartAndDurationInMs()
                                 : std::vector<DurationModel>();
}

template <class Row>
Row& AddRow(Table<Row>& table) {
    return *EnsureRows(table).emplace_back(std::make_shared<Row>());
}

// Features whose windows start at the same moment share a row, so an existing one is looked for
// before a new one is added.
EventCalendar& RowStartingAt(Table<EventCalendar>& calendar, std::int64_t start) {
    if (const auto row = FindRow(calendar, [start](const auto& other) { return other.startDate == start; }))
        return *row;
    EventCalendar& row = AddRow(calendar);
    row.ClearAllFields();
    row.startDate = start;
    return row;
}

/// Numbers the rows from 0. Without metadata the shop stays as it is, and this gives false.
template <class Row>
bool ReplaceShop(Table<Row>& shop, const Rows<Row>& rows) {
    // Only the first row is checked for metadata; it speaks for the whole shop.
    if (rows.empty() || !rows.front()->kestrelBaseConfig) return false;
    int id = 0;
    // The rows are shared pointers, so the caller's objects are renumbered as well.
    for (const auto& row : rows) row->id = id++;
    shop = rows;
    return true;
}

}  // namespace

void ClearCalendar(Settings& settings, CalendarFeature feature) {
    if (!settings.eventCalendar) return;
    for (const auto& row : *settings.eventCalendar) row->ClearField(feature);
    // A row goes only when no other feature has an entry left in it.
    std::erase_if(*settings.eventCalendar, [](const auto& row) { return row->AreAllFieldsEmpty(); });
}

int Schedule(Settings& settings, CalendarFeature feature, const KestrelStaticData& model) {
    int entered = 0;
    for (const DurationModel& window : WindowsOf(model)) {
        EventCalendar& row = RowStartingAt(settings.eventCalendar, window.startTime);
        constexpr int kFree = EventCalendar::kDefaultFieldValue;
        // The place is taken only when both id and duration are set; a half-filled entry is
        // overwritten. With windows at 1000 and 2000, and the one at 1000 taken, only the second
        // is entered and the result is 1.
        if (row.GetEntryId(feature) != kFree && row.GetEntryDuration(feature) != kFree) continue;
        row.SetEntry(feature, model.id, window.duration);
        ++entered;
    }
    return entered;
}

// Leaves both tables present and empty, even if they were unset; the overload for popups leaves
// unset tables unset.
void ClearCachedData(Settings& settings, Table<PromoOffer> Settings::* table) {
    (settings.*table).emplace();
    settings.promoCalendar.emplace();
}

void ClearCachedData(Settings& settings, Table<CommunicationModel> Settings::* table) {
    if (settings.*table) (settings.*table)->clear();
    if (settings.communicationCalendar) settings.communicationCalendar->clear();
}

void AddEntriesToSettings(Settings& settings, Table<PromoOffer> Settings::* table, const Rows<PromoOffer>& offers) {
    for (const auto& offer : offers) {
        // An offer replaces an earlier one with its id and moves to the end of the table.
        std::erase_if(EnsureRows(settings.*table), [&](const auto& other) { return other->id == offer->id; });
        (settings.*table)->push_back(offer);
        if (offer->type != PromoType::Default) continue;
        // The old windows go first, so adding the same offer twice does not double its calendar
        // rows.
        std::erase_if(EnsureRows(settings.promoCalendar),
                      [&](const auto& row) { return row->promoOfferId == offer->id; });
        for (const DurationModel& window : WindowsOf(*offer)) {
            PromoCalendar& row = AddRow(settings.promoCalendar);
            row.promoOfferId = offer->id;
            row.startDate = window.startTime;
            row.duration = window.duration;
        }
    }
}

void AddEntriesToSettings(Settings& settings, Table<CommunicationModel> Settings::* table,
                          const Rows<CommunicationModel>& popups) {
    for (const auto& popup : popups) {
        // The id counts calendar rows, not popups: in an empty calendar the first popup gets 1,
        // and if it has two windows, the next gets 3.
        popup->id = static_cast<int>(EnsureRows(settings.communicationCalendar).size()) + 1;
        for (const DurationModel& window : WindowsOf(*popup)) {
            CommunicationCalendar& row = AddRow(settings.communicationCalendar);
            row.popupId = popup->id;
            row.startDate = window.startTime;
            row.endDate = window.FinishTime();
        }
        EnsureRows(settings.*table).push_back(popup);
    }
}

void AddEntriesToSettings(Settings& settings, Table<ExchangePack> Settings::* table, const Rows<ExchangePack>& packs) {
    if (!ReplaceShop(settings.*table, packs)) return;
    const KestrelBaseConfig& sale = *packs.front()->kestrelBaseConfig;
    for (const auto& pack : packs) {
        pack->position = pack->id + 1;
        // The first pack's flag decides for all; without a sale the packs keep the sale fields
        // they came with.
        if (!packs.front()->isSaleActive) continue;
        // Cuts the start to a whole second: 1,700 ms becomes 1,000 ms.
        pack->saleStartDate = sale.startDate.unixMilliseconds / kMillisecondsPerSecond * kMillisecondsPerSecond;
        pack->saleDuration = sale.endDate.unixMilliseconds - sale.startDate.unixMilliseconds;
    }
}

void AddEntriesToSettings(Settings& settings, Table<PricelistProduct> Settings::* table,
                          const Rows<PricelistProduct>& products) {
    ReplaceShop(settings.*table, products);
}

}  // namespace Converters

}  // namespace Vantor
