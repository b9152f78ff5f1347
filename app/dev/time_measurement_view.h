#pragma once

#include "app/foundation/time_measurement_manager.h"
#include "engine/scene/component.h"

namespace Vantor {

/// The load-time measurements as a chart of bars, on the root of "LoadingTimeMeasurementView".
class TimeMeasurementView : public Component {
public:
    void SetHeaderText(std::string text);
    /// They are listed by their start, the longer one first.
    void SetData(std::vector<TimeMeasurement> measurements);
    void RefreshView();

private:
    void OnAwake() override;

    std::vector<TimeMeasurement> measurements_;
    std::vector<Node> entries_;
    bool showsShortEntries_ = false;
};

}  // namespace Vantor
