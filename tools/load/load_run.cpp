#include "tools/load/load_run.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>

#include "shared/storage/json_reader.h"
#include "shared/storage/json_writer.h"

namespace Tools {

namespace {

using namespace Jastrel::Shared;
using Clock = std::chrono::steady_clock;

// A device gives up on a request after this, as the game does.
constexpr long kRequestSeconds = 10;

enum Kind { kSession, kTime, kReadSave, kWriteSave, kRates, kKinds };
constexpr const char* kKindNames[kKinds] = {"POST /profiles/session", "GET /game/time", "GET /profiles/{playerId}/data",
                                            "PUT /profiles/{playerId}/data", "GET /currency"};

struct Answer {
    long status = 0;  ///< 0 without one
    std::string body;
};

// One device's connection, which it keeps from one request to the next, as the game's client does.
class Device {
public:
    Device(const LoadOptions& options, std::string token)
        : options_(options), curl_(curl_easy_init(), &curl_easy_cleanup), token_(std::move(token)) {
        if (!curl_) throw std::runtime_error("libcurl could not start");
    }

    Answer Ask(const std::string& method, const std::string& path, const std::string& body = "") {
        CURL* curl = curl_.get();
        curl_easy_reset(curl);
        const std::string url = options_.target + path;
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
        for (const std::string& header : {"Authorization: " + options_.secret, "X-Device-Token: " + token_,
                                          std::string("Content-Type: application/json"), std::string("Expect:")}) {
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        }
        Answer answer;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        if (method != "GET") {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        }
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t size, size_t count, void* to) {
                static_cast<std::string*>(to)->append(bytes, size * count);
                return size * count;
            });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
        if (curl_easy_perform(curl) == CURLE_OK) curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        return answer;
    }

private:
    const LoadOptions& options_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
    std::string token_;
};

std::string RandomToken() {
    thread_local std::mt19937_64 random(std::random_device{}());
    return fmt::format("{:016x}{:016x}{:016x}{:016x}", random(), random(), random(), random());
}

class Run {
public:
    explicit Run(const LoadOptions& options) : options_(options), deadline_(Clock::now() + options.duration) {
        for (int kind = 0; kind < kKinds; ++kind) report_.kinds.push_back({kKindNames[kind], {}, {}});
    }

    LoadReport Go() {
        const auto start = Clock::now();
        {
            std::vector<std::jthread> devices;
            for (int client = 0; client < options_.clients; ++client) devices.emplace_back([this] { Play(); });
        }
        report_.took = Clock::now() - start;
        return std::move(report_);
    }

private:
    // A device that has no profile yet asks for one before anything else.
    void Play() {
        Device device(options_, RandomToken());
        std::string data;
        std::int64_t revision = 0;
        for (int step = 0;; ++step) {
            const Kind kind = data.empty() ? kSession : static_cast<Kind>(kTime + step % (kKinds - kTime));
            if (!Claim()) return;
            const auto start = Clock::now();
            const Answer answer = Send(device, kind, data, revision, step);
            Record(kind, Clock::now() - start, answer.status);
            if (answer.status / 100 != 2) continue;
            Read(kind, answer.body, data, revision);
        }
    }

    static Answer Send(Device& device, Kind kind, const std::string& data, std::int64_t revision, int step) {
        switch (kind) {
            case kSession: return device.Ask("POST", "/profiles/session", R"({"name": "Load", "country": "PL"})");
            case kTime: return device.Ask("GET", "/game/time");
            case kReadSave: return device.Ask("GET", data);
            case kWriteSave:
                return device.Ask("PUT", data,
                                  JsonWriter()
                                      .BeginObject()
                                      .Key("data")
                                      .String(fmt::format("a save of the load, step {}", step))
                                      .Key("revision")
                                      .Integer(revision)
                                      .EndObject()
                                      .Text());
            default: return device.Ask("GET", "/currency");
        }
    }

    // What the device keeps of an answer: its save's path, and the revision that its next write names.
    static void Read(Kind kind, const std::string& body, std::string& data, std::int64_t& revision) {
        try {
            const JsonDocument answer = JsonDocument::Parse(body);
            if (kind == kSession) data = "/profiles/" + answer.Root()["playerId"].AsString() + "/data";
            if (kind == kReadSave || kind == kWriteSave) revision = answer.Root()["revision"].AsInt();
        } catch (const std::exception&) {
            // The status said it was well; the next request tells the rest.
        }
    }

    bool Claim() { return Clock::now() < deadline_ && sent_.fetch_add(1) < options_.requests; }

    void Record(Kind kind, Clock::duration took, long status) {
        const std::lock_guard lock(mutex_);
        LoadKind& record = report_.kinds[kind];
        record.milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
        if (status / 100 != 2) ++record.errors[static_cast<int>(status)];
    }

    const LoadOptions& options_;
    const Clock::time_point deadline_;
    std::atomic<int> sent_ = 0;
    std::mutex mutex_;
    LoadReport report_;
};

}  // namespace

int LoadReport::Requests() const {
    int requests = 0;
    for (const LoadKind& kind : kinds) requests += static_cast<int>(kind.milliseconds.size());
    return requests;
}

int LoadReport::Errors() const {
    int errors = 0;
    for (const LoadKind& kind : kinds) {
        for (const auto& [status, count] : kind.errors) errors += count;
    }
    return errors;
}

LoadReport RunLoad(const LoadOptions& options) {
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error("libcurl could not start");
    return Run(options).Go();
}

double Percentile(std::vector<double> milliseconds, double share) {
    if (milliseconds.empty()) return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(milliseconds.size())));
    return milliseconds[std::clamp<std::size_t>(rank, 1, milliseconds.size()) - 1];
}

std::string Describe(const LoadReport& report) {
    const auto errorsOf = [](const std::map<int, int>& errors) {
        std::string text;
        for (const auto& [status, count] : errors) {
            text += fmt::format("{}{} × {}", text.empty() ? " (" : ", ", count,
                                status == 0 ? "no answer" : std::to_string(status));
        }
        return text.empty() ? text : text + ")";
    };
    const auto line = [&](const std::string& name, const std::vector<double>& milliseconds,
                          const std::map<int, int>& errors) {
        int count = 0;
        for (const auto& [status, times] : errors) count += times;
        return fmt::format("{:<32} {:>7} {:>9.1f} {:>9.1f} {:>9.1f} {:>7}{}\n", name, milliseconds.size(),
                           Percentile(milliseconds, 0.50), Percentile(milliseconds, 0.95),
                           Percentile(milliseconds, 0.99), count, errorsOf(errors));
    };
    std::string text =
        fmt::format("{} requests in {:.1f} s, {:.0f} a second, {} errors\n", report.Requests(), report.took.count(),
                    report.Requests() / std::max(report.took.count(), 1e-9), report.Errors());
    text += fmt::format("{:<32} {:>7} {:>9} {:>9} {:>9} {:>7}\n", "request", "count", "p50 ms", "p95 ms", "p99 ms",
                        "errors");
    std::vector<double> all;
    std::map<int, int> allErrors;
    for (const LoadKind& kind : report.kinds) {
        text += line(kind.name, kind.milliseconds, kind.errors);
        all.insert(all.end(), kind.milliseconds.begin(), kind.milliseconds.end());
        for (const auto& [status, count] : kind.errors) allErrors[status] += count;
    }
    return text + line("all", all, allErrors);
}

}  // namespace Tools
