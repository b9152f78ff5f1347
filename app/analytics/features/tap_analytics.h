#pragma once

#include <optional>

#include "app/analytics/analytics_little_helper.h"
#include "app/game/contracts/i_game.h"
#include "gameplay/level/car.h"

namespace Vantor {

/// Reports each move of a regular game when it has finished.
class ArrowClickAnalytics : private AnalyticsLittleHelper {
public:
    ArrowClickAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder);

private:
    struct ArrowClick {
        Point point;
        Car car;
        bool match = false;
    };

    void Watch(IGame& game);
    void OnMoveFinished(const IGame& game);

    std::optional<ArrowClick> arrowClick_;
    Lifetime lifetime_;
    Lifetime watching_{lifetime_};
};

/// Reports a new player's taps that send no car.
class MissClickAnalytics : private AnalyticsLittleHelper {
public:
    static constexpr int kMaxLevel = 30;

    MissClickAnalytics(const AnalyticsPeers& peers, IAgregateEventBuilder& eventBuilder);

private:
    void Refresh(int level);
    void OnTap(Point cell);

    int missedTouchesCount_ = 0;
    Lifetime lifetime_;
    Lifetime listening_{lifetime_};
};

}  // namespace Vantor
