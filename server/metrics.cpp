/*
 * Keeps the HTTP server's counts in a Prometheus registry and renders them as text for a scrape.
 * Series are created at zero ahead of traffic, and the server's events then look them up by their
 * labels and update them. The database pool's figures take another path: they are fetched through
 * a callback whenever the text is made, and appended to the registry's. Methods and causes are
 * drawn from fixed tables, so those labels cannot multiply the series.
 */
#include "server/metrics.h"

#include <array>
#include <sstream>

#include <prometheus/collectable.h>
#include <prometheus/counter.h>
#include <prometheus/gauge.h>
#include <prometheus/histogram.h>
#include <prometheus/registry.h>
#include <prometheus/text_serializer.h>

#include "shared/app_version.h"

namespace Vantor::Server {

namespace {

using prometheus::ClientMetric;
using prometheus::MetricFamily;
using prometheus::MetricType;

// Seconds, from a file read in a few milliseconds to a save that waited for the database.
const prometheus::Histogram::BucketBoundaries kLatencyBuckets{0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1,
                                                              0.25,  0.5,    1,     2.5,  5,     10};

// A client names any method it likes; the labels take only those that some route answers.
constexpr std::array<std::string_view, 6> kMethodLabels{"GET", "POST", "PUT", "DELETE", "HEAD", "other"};
// The order matters: Refused uses the numeric value of a Shed as an index here, and RefusedHead
// takes the last entry. A new cause must match its enumerator's position and leave head_too_large
// at the end.
constexpr std::array<const char*, 5> kRefusalCauses{"per_address", "in_all", "body_bytes", "gave_way",
                                                    "head_too_large"};

// The comparison is exact, so "get" becomes "other" just as an invented method does. The result
// points at a literal, not at the argument, and stays valid after the request is gone.
std::string_view MethodLabel(std::string_view method) {
    for (const std::string_view known : kMethodLabels) {
        if (method == known) return known;
    }
    return "other";
}

// Builds a family of one series without labels. Anything but Counter is stored as a gauge, so the
// type must be one of these two.
MetricFamily Single(std::string name, std::string help, MetricType type, double value) {
    ClientMetric metric;
    (type == MetricType::Counter ? metric.counter.value : metric.gauge.value) = value;
    return {std::move(name), std::move(help), type, {metric}};
}

}  // namespace

// Read from the pool when the metrics are, so that no request pays for counting its connection.
class Metrics::PoolCollector final : public prometheus::Collectable {
public:
    // The callback is kept and runs at every scrape, so whatever it refers to must live as long as
    // the metrics are read.
    explicit PoolCollector(std::function<PoolUse()> pool) : pool_(std::move(pool)) {}

    std::vector<MetricFamily> Collect() const override {
        // One reading serves all the figures below, so that open, busy and the waits belong to the
        // same call.
        const PoolUse use = pool_();
        return {
            Single("carpool_database_connections_max", "The database connections that the server keeps open at most",
                   MetricType::Gauge, use.size),
            Single("carpool_database_connections_open", "The database connections open", MetricType::Gauge, use.open),
            Single("carpool_database_connections_busy", "The database connections that a request holds",
                   MetricType::Gauge, use.busy),
            Single("carpool_database_waits_total", "Requests that found every database connection busy",
                   MetricType::Counter, static_cast<double>(use.waits)),
            Single("carpool_database_wait_seconds_total", "The time that requests waited for a database connection",
                   MetricType::Counter, use.waitSeconds),
            Single("carpool_database_wait_timeouts_total",
                   "Requests that waited too long for a database connection and were answered 503", MetricType::Counter,
                   static_cast<double>(use.timeouts)),
        };
    }

private:
    std::function<PoolUse()> pool_;
};

// Members are initialised in the order the class declares them, so registry_ must be declared
// before the families that register with it. The registry owns those families; the members refer
// into it. open_ is a single gauge, whereas requests_, errors_, latency_ and refusals_ are
// families that need labels to reach a series.
Metrics::Metrics(std::function<PoolUse()> pool)
    : registry_(std::make_shared<prometheus::Registry>()),
      requests_(prometheus::BuildCounter()
                    .Name("carpool_http_requests_total")
                    .Help("Requests answered, by method, route pattern and status")
                    .Register(*registry_)),
      errors_(prometheus::BuildCounter()
                  .Name("carpool_http_request_errors_total")
                  .Help("Requests answered with a status of 500 or more, by method and route pattern")
                  .Register(*registry_)),
      latency_(prometheus::BuildHistogram()
                   .Name("carpool_http_request_duration_seconds")
                   .Help("From a request's head to the end of its answer, by method and route pattern")
                   .Register(*registry_)),
      open_(prometheus::BuildGauge()
                .Name("carpool_http_connections_open")
                .Help("Client connections open")
                .Register(*registry_)
                .Add({})),
      refusals_(prometheus::BuildCounter()
                    .Name("carpool_http_refusals_total")
                    .Help("Connections closed without serving their request, by cause")
                    .Register(*registry_)),
      pool_(std::make_shared<PoolCollector>(std::move(pool))) {
    // Which version each server runs, so that a rolling upgrade can be followed from one scrape to the next.
    prometheus::BuildGauge()
        .Name("carpool_build_info")
        .Help("Always 1, labelled with the version of the server's program")
        .Register(*registry_)
        .Add({{"version", std::string(BuildVersion())}})
        .Set(1);
    // Starts every cause at 0, so that a first refusal shows as a step from 0 to 1 and not as a
    // series that appears at 1.
    for (const char* cause : kRefusalCauses) refusals_.Add({{"cause", cause}});
    // A request that matches no route is answered too, and may fail: the server is busy, or its head too large.
    for (const std::string_view method : kMethodLabels) AddRoute(method, "-");
}

Metrics::~Metrics() = default;

// Add returns the existing series when the labels are already known, so a repeated call changes
// nothing and Answered later finds these same series. That needs the same route text in both. Only
// status 200 is prepared; other statuses appear with their first answer.
void Metrics::AddRoute(std::string_view method, const std::string& route) {
    const std::string methodLabel(MethodLabel(method));
    requests_.Add({{"method", methodLabel}, {"route", route}, {"status", "200"}});
    errors_.Add({{"method", methodLabel}, {"route", route}});
    latency_.Add({{"method", methodLabel}, {"route", route}}, kLatencyBuckets);
}

// The route must be the pattern, not the requested path, or every different URL would leave a
// series behind. A 503 after 0.03 seconds adds one to the requests with status 503, one to the
// errors, and one observation that falls in the bucket up to 0.05.
void Metrics::Answered(std::string_view method, const std::string& route, int status,
                       std::chrono::duration<double> took) {
    const std::string methodLabel(MethodLabel(method));
    requests_.Add({{"method", methodLabel}, {"route", route}, {"status", std::to_string(status)}}).Increment();
    if (status >= 500) errors_.Add({{"method", methodLabel}, {"route", route}}).Increment();
    // The duration's unit is seconds, so count() fits the buckets without conversion. The
    // boundaries take effect only when this call creates the series.
    latency_.Add({{"method", methodLabel}, {"route", route}}, kLatencyBuckets).Observe(took.count());
}

// Each call needs one matching Closed, or the gauge drifts from the real number of connections.
void Metrics::Opened() {
    open_.Increment();
}

void Metrics::Closed() {
    open_.Decrement();
}

void Metrics::Refused(Shed why) {
    // at() throws std::out_of_range for a value beyond the table instead of reading past it.
    refusals_.Add({{"cause", kRefusalCauses.at(static_cast<std::size_t>(why))}}).Increment();
}

void Metrics::RefusedHead() {
    refusals_.Add({{"cause", kRefusalCauses.back()}}).Increment();
}

std::string Metrics::Text() const {
    auto families = registry_->Collect();
    // The collector is not registered with the registry, so its families are missing from the
    // Collect above and must be added by hand.
    const auto pool = pool_->Collect();
    families.insert(families.end(), pool.begin(), pool.end());
    std::ostringstream text;
    prometheus::TextSerializer().Serialize(text, families);
    return text.str();
}

}  // namespace Vantor::Server
