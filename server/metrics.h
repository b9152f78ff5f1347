#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "server/database.h"

namespace prometheus {
class Counter;
class Gauge;
class Histogram;
class Registry;
template <typename T>
class Family;
}  // namespace prometheus

namespace Vantor::Server {

/// Why a connection was closed without its request being served: too many connections from its address, or in all,
/// too many bodies being read at once, or its giving way to a newer connection while it had sent no whole request.
enum class Shed { PerAddress, InAll, BodyBytes, GaveWay };

/// What the server has done since it started, in Prometheus's text format. Any thread may count.
class Metrics {
public:
    /// `pool` tells how the database's connections are used, when the metrics are read.
    explicit Metrics(std::function<PoolUse()> pool);
    ~Metrics();
    Metrics(const Metrics&) = delete;
    Metrics& operator=(const Metrics&) = delete;

    /// Makes the series of a route's requests and errors, at 0 until it is first answered, so that an alert that
    /// watches their increase sees the first ones too.
    void AddRoute(std::string_view method, const std::string& route);
    /// A request answered, by the route's pattern ("-" where none matched).
    void Answered(std::string_view method, const std::string& route, int status, std::chrono::duration<double> took);
    void Opened();
    void Closed();
    void Refused(Shed why);
    /// A request whose head was more than the server reads.
    void RefusedHead();

    std::string Text() const;

private:
    class PoolCollector;

    std::shared_ptr<prometheus::Registry> registry_;
    prometheus::Family<prometheus::Counter>& requests_;
    prometheus::Family<prometheus::Counter>& errors_;
    prometheus::Family<prometheus::Histogram>& latency_;
    prometheus::Gauge& open_;
    prometheus::Family<prometheus::Counter>& refusals_;
    std::shared_ptr<PoolCollector> pool_;
};

}  // namespace Vantor::Server
