/*
 * Draws time measurements as one row each, with a name, a length and a bar placed along a common
 * time scale. SetData only stores and sorts the measurements, so RefreshView has to follow it
 * before they show. RefreshView rebuilds all the rows from the stored data, and the toggle for
 * short entries runs it again.
 */
#include "app/dev/time_measurement_view.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shared/list.h"

namespace Vantor {

namespace {

constexpr std::int64_t kShortMeasurementTime = 10;
constexpr float kEntriesPadding = 30;
constexpr float kEntriesSpacing = 20;

// A measurement without an end counts as ending where it starts, so its length is 0 and it shows
// only when short entries are on.
std::int64_t EndOf(const TimeMeasurement& measurement) {
    return measurement.end.value_or(measurement.start);
}

void SetMeasurement(Node entry, const TimeMeasurement& measurement, std::int64_t max) {
    // Times become fractions of the track's width: with max 1000, a bar from 200 to 500 is
    // anchored from 0.2 to 0.5.
    const auto share = [max](std::int64_t time) { return static_cast<float>(time) / static_cast<float>(max); };
    entry.At("Name").Require<Label>()->SetText(measurement.name);
    entry.At("Time").Require<Label>()->SetText(std::to_string(EndOf(measurement) - measurement.start));
    entry.At("Track/Bar").SetAnchors({share(measurement.start), 0}, {share(EndOf(measurement)), 1});
}

}  // namespace

void TimeMeasurementView::OnAwake() {
    const Node panel = GetNode().At("Panel");
    panel.At("ShowShortText")
        .Require<Label>()
        ->SetText(fmt::format("Show measurements shorter than {}ms", kShortMeasurementTime));
    panel.At("Close").Require<Button>()->OnClick().Subscribe(Life(), [this] { GetNode().Destroy(); });
    panel.At("ShowShort").Require<Toggle>()->OnChanged().Subscribe(Life(), [this](bool on) {
        showsShortEntries_ = on;
        RefreshView();
    });
}

void TimeMeasurementView::SetHeaderText(std::string text) {
    GetNode().At("Panel/Header").Require<Label>()->SetText(std::move(text));
}

void TimeMeasurementView::SetData(std::vector<TimeMeasurement> measurements) {
    measurements_ = std::move(measurements);
    std::sort(measurements_.begin(), measurements_.end(), [](const TimeMeasurement& a, const TimeMeasurement& b) {
        // The ends are swapped between the pairs, which reverses their order on equal starts: of 5
        // to 20 and 5 to 50, the second comes first.
        return std::pair(a.start, EndOf(b)) < std::pair(b.start, EndOf(a));
    });
}

void TimeMeasurementView::RefreshView() {
    // The exchange empties entries_ first, so the list holds no destroyed nodes while the new rows
    // are added.
    for (const Node entry : std::exchange(entries_, {})) entry.Destroy();
    const auto shown = List::FindAll(measurements_, [this](const TimeMeasurement& measurement) {
        return showsShortEntries_ || EndOf(measurement) - measurement.start > kShortMeasurementTime;
    });
    // Starting at 1 keeps the division in share from dividing by zero when nothing is shown or all
    // ends are 0.
    std::int64_t max = 1;
    for (const TimeMeasurement& measurement : shown) max = std::max(max, EndOf(measurement));

    const Node chart = GetNode().At("Panel/Chart/Content");
    const Node pattern = chart.At("Entry");
    // The pattern stays hidden as the source for clones, so each clone has to be made active.
    pattern.SetActive(false);
    float depth = kEntriesPadding;
    for (const TimeMeasurement& measurement : shown) {
        const Node entry = entries_.emplace_back(pattern.Clone(chart));
        entry.SetActive(true);
        entry.SetAnchoredPosition({0, -depth});
        SetMeasurement(entry, measurement, max);
        depth += pattern.Size().y + kEntriesSpacing;
    }
    // Takes back the spacing after the last row and adds the bottom padding. Two rows of height 40
    // leave depth at 150, and the content becomes 160 high.
    chart.SetSizeDelta({0, depth - kEntriesSpacing + kEntriesPadding});
}

}  // namespace Vantor
