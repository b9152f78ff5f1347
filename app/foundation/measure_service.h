#pragma once

#include <string>

#include "app/foundation/contracts/i_measure_service.h"
#include "engine/platform/system.h"
#include "shared/ordered_map.h"

namespace Vantor {

class MeasureService final : public IMeasureService {
public:
    using IMeasureService::Finish;
    using IMeasureService::Start;

    explicit MeasureService(const IClock& clock) : clock_(clock) {}

    void Start(std::string_view name) override { starts_.TryAdd(std::string(name), Now()); }

    std::int64_t Finish(std::string_view name) override {
        const std::int64_t* start = starts_.Find(name);
        const std::int64_t duration = start != nullptr ? Now() - *start : -1;
        starts_.Remove(name);
        return duration;
    }

private:
    std::int64_t Now() const { return static_cast<std::int64_t>(clock_.Seconds() * 1000); }

    const IClock& clock_;
    OrderedMap<std::string, std::int64_t> starts_;
};

}  // namespace Vantor
