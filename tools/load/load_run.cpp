/*
 * Plays many game devices against a server at once, times their requests and checks that
 * acknowledged writes are still there. RunLoad prepares libcurl and starts a Run, which gives each
 * device a thread. In that thread Play picks a request, sends it, records its time and keeps what
 * later requests need, and at the end ReadBack compares the server's data with it. A device's
 * connection and its Written stay in its own thread, while the report is shared under a mutex.
 * Describe turns the finished report into text.
 */
#include "tools/load/load_run.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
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
// The league whose scores the devices post to, one that every server runs unless told otherwise.
constexpr std::string_view kLeague = "StarRace";
// The findings that a report spells out; the counts hold the rest.
constexpr std::size_t kFindingsShown = 10;

// The order matters. The first two prepare a device, and Play cycles through those from kTime up
// to kKinds, which is the count. The values also index kKindNames and the report's kinds, so a new
// kind needs its name at the same place.
enum Kind { kSession, kLeagueData, kTime, kReadSave, kWriteSave, kRates, kAddScore, kKinds };
constexpr const char* kKindNames[kKinds] = {
    "POST /profiles/session",        "GET /leagues/league/{leagueId}", "GET /game/time",
    "GET /profiles/{playerId}/data", "PUT /profiles/{playerId}/data",  "GET /currency",
    "POST /leagues/…/addScore"};

struct Answer {
    long status = 0;  ///< 0 without one
    std::string body;
    std::string why;     ///< without an answer, libcurl's kind of failure
    std::string detail;  ///< and what it said of this one, which names ports and times

    bool Ok() const { return status / 100 == 2; }
    // Without an answer, or with the balancer's or the server's failure, a write may have been made or not.
    bool Unsure() const { return status == 0 || status >= 500; }
    // This is the key under which errors are counted. It leaves out detail, whose ports and times
    // would give nearly every failure a key of its own.
    std::string Error() const { return status == 0 ? "no answer: " + why : std::to_string(status); }
};

// One device's connection, which it keeps from one request to the next, as the game's client does.
class Device {
public:
    Device(const LoadOptions& options, std::string token)
        : options_(options), curl_(curl_easy_init(), &curl_easy_cleanup), token_(std::move(token)) {
        if (!curl_) throw std::runtime_error("libcurl could not start");
    }

    // Sends one request and waits for it to end. A failure to connect or a timeout does not throw;
    // it comes back as an Answer with status 0.
    Answer Ask(const std::string& method, const std::string& path, const std::string& body = "") {
        CURL* curl = curl_.get();
        // Clears the options of the last request, such as its body and its pointers to locals that
        // are gone, but keeps the open connection for reuse.
        curl_easy_reset(curl);
        const std::string url = options_.target + path;
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
        // The empty "Expect:" stops libcurl from adding that header to larger bodies and waiting
        // for the server's go-ahead, which would count into the measured time.
        for (const std::string& header : {"Authorization: " + options_.secret, "X-Device-Token: " + token_,
                                          std::string("Content-Type: application/json"), std::string("Expect:")}) {
            // append returns the head of the grown list. Ownership is released first, as reset
            // would otherwise free the old head, which is still part of that list.
            headers.reset(curl_slist_append(headers.release(), header.c_str()));
        }
        Answer answer;
        // libcurl writes here during the transfer, so it must outlive curl_easy_perform. Zeroed,
        // it reads as an empty text if libcurl has nothing to add.
        std::array<char, CURL_ERROR_SIZE> failure{};
        const std::string authority = options_.authority.string();
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        // Changes only the method's name in the request; whether a body is sent depends on the
        // POSTFIELDS below.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kRequestSeconds);
        // Without this, libcurl may use signals for its timeouts, which does not work with many
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, failure.data());
        if (!authority.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authority.c_str());
        if (method != "GET") {
            // libcurl keeps the pointer and does not copy the bytes, so body must live until the
            // transfer is over. The size is given so that it need not search for the end.
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        }
        // The plus makes the lambda a plain function pointer, which a variadic C function needs.
        // Data may come in several pieces, hence append; returning another number than was handed
        // over would abort the transfer.
        curl_easy_setopt(
            curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t size, size_t count, void* to) {
                static_cast<std::string*>(to)->append(bytes, size * count);
                return size * count;
            });
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.body);
        const CURLcode done = curl_easy_perform(curl);
        // A 404 or 502 also ends here with CURLE_OK, as it is an answer. If the transfer breaks
        // off, status stays 0 even when part of the body has arrived.
        if (done == CURLE_OK) {
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.status);
        } else {
            answer.why = curl_easy_strerror(done);
            answer.detail = failure.data();
        }
        return answer;
    }

private:
    // Not a copy: the options must outlive the device.
    const LoadOptions& options_;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
    std::string token_;
};

// Four numbers of 16 hex digits each make a token of 64. Each thread has its own generator, so no
// lock is needed.
std::string RandomToken() {
    thread_local std::mt19937_64 random(std::random_device{}());
    return fmt::format("{:016x}{:016x}{:016x}{:016x}", random(), random(), random(), random());
}

// What one device has written and what the server acknowledged of it, to be read back at the end.
struct Written {
    std::string save;  ///< the path of its save; empty until it has a profile
    // The revision that the next write will name, taken from the last save read or written.
    std::int64_t revision = 0;
    // Empty until a write is acknowledged; ReadBack then has no save to check.
    std::optional<std::string> ackedSave;
    std::int64_t ackedRevision = 0;
    std::set<std::string> unsureSaves;  ///< sent, with no answer that says whether they were kept
    int season = 0;                     ///< 0 until the league is read
    std::optional<std::int64_t> ackedScore;
    // Kept apart from season, which goes back to 0 when the league moves on, while the
    // acknowledged score still belongs to the old one.
    int scoreSeason = 0;  ///< of the acknowledged score
    int unsureScores = 0;
};

JsonDocument Parsed(const Answer& answer) {
    return JsonDocument::Parse(answer.body, "answer");
}

// Good for one load: the deadline is set when it is made, and Go moves the report out.
class Run {
public:
    explicit Run(const LoadOptions& options) : options_(options), deadline_(Clock::now() + options.duration) {
        // Every kind gets its entry beforehand, so Record can index by kind, and one that was
        // never sent still has its row.
        for (int kind = 0; kind < kKinds; ++kind) report_.kinds.push_back({kKindNames[kind], {}, {}});
    }

    LoadReport Go() {
        const auto start = Clock::now();
        {
            // The jthreads join when this block ends. Only then is the time taken and the report
            // moved out, with no device left to write to it.
            std::vector<std::jthread> devices;
            // Each device sends its share of the requests, so that every one of them gets as far as writing.
            for (int client = 0; client < options_.clients; ++client) {
                // The remainder goes to the first devices: 1000 requests over 3 clients are 334,
                // 333 and 333. With fewer requests than clients, the last devices send none.
                const int share =
                    options_.requests / options_.clients + (client < options_.requests % options_.clients);
                devices.emplace_back([this, share] { Play(share); });
            }
        }
        report_.took = Clock::now() - start;
        return std::move(report_);
    }

private:
    // A device that has no profile yet asks for one before anything else, and reads the league's season before it
    // posts a score.
    void Play(int share) {
        Device device(options_, RandomToken());
        Written written;
        // turn moves only when the cycle is used, so preparing requests skip nothing in it. With 5
        // kinds from kTime on, the order is time, read save, write save, rates, score. A session
        // that failed is asked for again, at the cost of a step.
        for (int step = 0, turn = 0;; ++step) {
            const Kind kind = written.save.empty()  ? kSession
                              : written.season == 0 ? kLeagueData
                                                    : static_cast<Kind>(kTime + turn++ % (kKinds - kTime));
            // Looked at only between requests, so one already under way may end after the
            // deadline.
            if (step >= share || Clock::now() >= deadline_) break;
            const auto start = Clock::now();
            // Each of a device's saves says another thing, so that what is read back tells which it was.
            const std::string save = fmt::format("a save of the load, step {}", step);
            const Answer answer = Send(device, kind, written, save);
            // The time is taken before Record waits for its lock, so that wait is not measured.
            Record(kind, Clock::now() - start, answer);
            try {
                Keep(kind, answer, save, written);
            } catch (const std::exception&) {
                // The status said it was well; the next request tells the rest.
            }
        }
        // Happens even after the deadline, and goes neither into the device's share nor into the
        // measured times.
        ReadBack(device, written);
    }

    static Answer Send(Device& device, Kind kind, const Written& written, const std::string& save) {
        const std::string league = fmt::format("/leagues/league/{}", kLeague);
        switch (kind) {
            case kSession: return device.Ask("POST", "/profiles/session", R"({"name": "Load", "country": "PL"})");
            case kLeagueData: return device.Ask("GET", league);
            case kTime: return device.Ask("GET", "/game/time");
            case kReadSave: return device.Ask("GET", written.save);
            case kWriteSave:
                return device.Ask("PUT", written.save,
                                  JsonWriter()
                                      .BeginObject()
                                      .Key("data")
                                      .String(save)
                                      .Key("revision")
                                      .Integer(written.revision)
                                      .EndObject()
                                      .Text());
            case kAddScore:
                return device.Ask("POST", league + "/players/" + PlayerOf(written) + "/addScore",
                                  JsonWriter()
                                      .BeginObject()
                                      .Key("score")
                                      .Integer(1)
                                      .Key("season")
                                      .Integer(written.season)
                                      .EndObject()
                                      .Text());
            default: return device.Ask("GET", "/currency");
        }
    }

    // Cuts the id out of the save's path: "/profiles/abc/data" has 18 characters, less the 15 of
    // "/profiles//data" leaves 3, taken from position 10. The path must be set already, which
    // holds because Play asks for a session first.
    static std::string PlayerOf(const Written& written) {
        return written.save.substr(std::string_view("/profiles/").size(),
                                   written.save.size() - std::string_view("/profiles//data").size());
    }

    // What the device keeps of an answer: its save's path and the revision that its next write names, the season,
    // and what was acknowledged or may have been written.
    static void Keep(Kind kind, const Answer& answer, const std::string& save, Written& written) {
        // Must come before the return below, since an unsure answer is not a 2xx. A refusal such
        // as 400 is not noted, as it counts as not written.
        if (kind == kWriteSave && answer.Unsure()) written.unsureSaves.insert(save);
        if (kind == kAddScore && answer.Unsure()) ++written.unsureScores;
        if (kind == kAddScore && answer.status == 409) written.season = 0;  // a new season began
        if (!answer.Ok()) return;
        const JsonDocument body = Parsed(answer);
        switch (kind) {
            case kSession: written.save = "/profiles/" + body.Root()["playerId"].AsString() + "/data"; break;
            case kLeagueData: written.season = body.Root()["seasonNumber"].AsInt(); break;
            // Reading also catches up with a write that the server kept without its answer
            // arriving.
            case kReadSave: written.revision = body.Root()["revision"].AsInt(); break;
            case kWriteSave:
                written.revision = body.Root()["revision"].AsInt();
                written.ackedSave = save;
                written.ackedRevision = written.revision;
                break;
            case kAddScore:
                // The answer is the bare number, not an object: the score after this post.
                written.ackedScore = body.Root().AsInt();
                written.scoreSeason = written.season;
                break;
            default: break;
        }
    }

    // The save must be the acknowledged one, or one sent after it whose answer never came; the score must be the
    // acknowledged one, plus at most the posts whose answers never came.
    void ReadBack(Device& device, const Written& written) {
        if (written.ackedSave) {
            const Answer answer = device.Ask("GET", written.save);
            // The judge returns the counter to raise, as a pointer to a member of LoadCheck, with
            // a finding; a null pointer means that all is well.
            Check(answer, [&](const JsonDocument& body) -> std::pair<int LoadCheck::*, std::string> {
                const std::string data = body.Root()["data"].AsString();
                const std::int64_t revision = body.Root()["revision"].AsInt();
                if (data == *written.ackedSave && revision == written.ackedRevision) return {nullptr, ""};
                // Say step 14 was acknowledged at revision 3 and step 19 got no answer. Revision 4
                // with the text of step 19 passes, revision 2 is lost, and revision 3 with another
                // text is changed.
                if (revision > written.ackedRevision && written.unsureSaves.contains(data)) return {nullptr, ""};
                return {revision < written.ackedRevision ? &LoadCheck::lost : &LoadCheck::changed,
                        fmt::format("{}: revision {} \"{}\" acknowledged, revision {} \"{}\" read back", written.save,
                                    written.ackedRevision, *written.ackedSave, revision, data)};
            });
        }
        if (written.ackedScore) {
            // Asks for the season of the acknowledged score, as the device may have gone on to a
            // later one.
            const std::string bucket = fmt::format("/leagues/league/{}/players/{}/bucket?from=0&count=1&season={}",
                                                   kLeague, PlayerOf(written), written.scoreSeason);
            const Answer answer = device.Ask("GET", bucket);
            Check(answer, [&](const JsonDocument& body) -> std::pair<int LoadCheck::*, std::string> {
                const std::int64_t score = body.Root()["currentUser"]["score"].AsInt();
                // With 12 acknowledged and 2 posts unsure, 12 to 14 pass, since each post adds 1;
                // 11 is lost and 15 is changed.
                if (score >= *written.ackedScore && score <= *written.ackedScore + written.unsureScores) {
                    return {nullptr, ""};
                }
                return {score < *written.ackedScore ? &LoadCheck::lost : &LoadCheck::changed,
                        fmt::format("{}: score {} acknowledged, {} read back after {} posts without an answer", bucket,
                                    *written.ackedScore, score, written.unsureScores)};
            });
        }
    }

    // Runs the judge only on a 2xx answer. A body that does not parse, or that makes the judge
    // throw, counts as unread, like a failed request.
    template <typename Judge>
    void Check(const Answer& answer, Judge judge) {
        std::pair<int LoadCheck::*, std::string> found{&LoadCheck::unread, ""};
        if (answer.Ok()) {
            try {
                found = judge(Parsed(answer));
            } catch (const std::exception& error) {
                found = {&LoadCheck::unread, fmt::format("an answer that says nothing: {}", error.what())};
            }
        } else {
            found.second = "read back: " + answer.Error();
        }
        // Taken only now, so that parsing and judging do not hold up the other devices.
        const std::lock_guard lock(mutex_);
        LoadCheck& check = report_.check;
        // Counts unread ones too, so it is the sum of those that passed and the three other
        // counters.
        ++check.checked;
        if (found.first == nullptr) return;
        ++(check.*found.first);
        if (check.findings.size() < kFindingsShown) check.findings.push_back(found.second);
    }

    void Record(Kind kind, Clock::duration took, const Answer& answer) {
        const std::lock_guard lock(mutex_);
        LoadKind& record = report_.kinds[kind];
        // Failures are timed as well, so a request that timed out weighs on the percentiles with
        // its full 10 seconds.
        record.milliseconds.push_back(std::chrono::duration<double, std::milli>(took).count());
        if (answer.Ok()) return;
        ++record.errors[answer.Error()];
        // emplace does not replace an entry, so the first detail of each failure stays.
        if (!answer.detail.empty()) record.details.emplace(answer.Error(), answer.detail);
    }

    const LoadOptions& options_;
    const Clock::time_point deadline_;
    // Guards report_ while devices run. The constructor and the end of Go use it without the lock,
    // before the first thread starts and after the last has joined.
    std::mutex mutex_;
    LoadReport report_;
};

}  // namespace

int LoadReport::Requests() const {
    int requests = 0;
    // Each request leaves exactly one time, so the times give the count, without the requests of
    // the reading back.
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
    // Being static, it runs once however often RunLoad is called, and before any device thread
    // exists. The result is kept, so a failure is reported on later calls too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw std::runtime_error("libcurl could not start");
    return Run(options).Go();
}

double Percentile(std::vector<double> milliseconds, double share) {
    if (milliseconds.empty()) return 0;
    std::sort(milliseconds.begin(), milliseconds.end());
    // The nearest rank, with no interpolation. Of 10 times, 0.95 gives rank 10, the largest, and
    // 0.50 gives rank 5. The clamp keeps a share of 0 at rank 1, as rank 0 less one would wrap
    // around.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(milliseconds.size())));
    return milliseconds[std::clamp<std::size_t>(rank, 1, milliseconds.size()) - 1];
}

std::string Describe(const LoadReport& report) {
    // Gives " (3 × 502, 1 × no answer: …)", or nothing without errors, so that it can follow the
    // count directly.
    const auto errorsOf = [](const std::map<std::string, int>& errors) {
        std::string text;
        for (const auto& [error, count] : errors)
            text += fmt::format("{}{} × {}", text.empty() ? " (" : ", ", count, error);
        return text.empty() ? text : text + ")";
    };
    const auto line = [&](const std::string& name, const std::vector<double>& milliseconds,
                          const std::map<std::string, int>& errors) {
        int count = 0;
        for (const auto& [status, times] : errors) count += times;
        return fmt::format("{:<32} {:>7} {:>9.1f} {:>9.1f} {:>9.1f} {:>7}{}\n", name, milliseconds.size(),
                           Percentile(milliseconds, 0.50), Percentile(milliseconds, 0.95),
                           Percentile(milliseconds, 0.99), count, errorsOf(errors));
    };
    // The lower bound on the time avoids dividing by zero for a load that took none.
    std::string text =
        fmt::format("{} requests in {:.1f} s, {:.0f} a second, {} errors\n", report.Requests(), report.took.count(),
                    report.Requests() / std::max(report.took.count(), 1e-9), report.Errors());
    text += fmt::format("{:<32} {:>7} {:>9} {:>9} {:>9} {:>7}\n", "request", "count", "p50 ms", "p95 ms", "p99 ms",
                        "errors");
    // The times of all kinds are put together because percentiles cannot be combined from those of
    // each kind.
    std::vector<double> all;
    std::map<std::string, int> allErrors;
    std::map<std::string, std::string> details;
    for (const LoadKind& kind : report.kinds) {
        text += line(kind.name, kind.milliseconds, kind.errors);
        all.insert(all.end(), kind.milliseconds.begin(), kind.milliseconds.end());
        for (const auto& [status, count] : kind.errors) allErrors[status] += count;
        // insert skips a failure that is already there, so if several kinds met it, the detail
        // comes from the first of them in the table.
        details.insert(kind.details.begin(), kind.details.end());
    }
    text += line("all", all, allErrors);
    for (const auto& [error, detail] : details) text += fmt::format("{}: the first said \"{}\"\n", error, detail);
    const LoadCheck& check = report.check;
    text += fmt::format("{} acknowledged writes read back: {} lost, {} changed, {} not read\n", check.checked,
                        check.lost, check.changed, check.unread);
    for (const std::string& finding : check.findings) text += "  " + finding + "\n";
    return text;
}

}  // namespace Tools
