/*
 * Sends HTTP requests through libcurl without a thread of its own. Send wraps each request in an
 * Exchange and adds it to the shared multi handle; the transfers then move on only while Deliver
 * runs, which pumps the handle, reports progress and hands over finished answers. SendBlocking
 * runs an Exchange alone, outside the multi handle. An Exchange owns the request, the response and
 * the curl handle, and curl keeps pointers into it, so it must stay at one address until it is
 * destroyed.
 */
#include "engine/platform/native/curl_http.h"

#include <stdexcept>

#include <curl/curl.h>
#include <fmt/format.h>

#include "shared/log.h"

namespace Engine {
namespace {

constexpr long kStallSeconds = 30;

// The length is given because the set includes a zero byte, at which a plain literal would end. A
// break inside a name or value would let it add header lines of its own.
bool BreaksLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos;
}

// Why the request must not be sent, or nothing.
const char* Objection(const HttpRequest& request) {
    if (!IsWebAddress(request.url)) return "Not an http or https address";
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return "A header holds a line break";
    }
    return BreaksLine(request.method) ? "The method holds a line break" : nullptr;
}

}  // namespace

class CurlHttp::Exchange {
public:
    explicit Exchange(HttpRequest request) : request_(std::move(request)) {
        if (!easy_) throw std::runtime_error("Cannot start an HTTP request");
        // An objection counts as a finished exchange that never touches the network. Deliver then
        // reports it like any other failure, so the caller still hears of it through done.
        if (const char* objection = Objection(request_)) {
            response_.error = objection;
            finished_ = true;
            return;
        }
        SetPolicy();
        SetRequest();
    }

    // The order matters: curl wants a handle out of its multi handle before cleanup, and the
    // header list must outlast the handle that uses it. Destroying an unfinished exchange abandons
    // its transfer.
    ~Exchange() {
        if (multi_) curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    void Start(CURLM* multi) {
        if (!finished_ && curl_multi_add_handle(multi, easy_) == CURLM_OK) multi_ = multi;
    }

    void RunToEnd() {
        if (!finished_) Finish(curl_easy_perform(easy_));
    }

    void Finish(CURLcode result) {
        finished_ = true;
        // Append makes curl stop with a write error when the body grows too long; tooLong_ tells
        // that case from other write errors.
        if (result == CURLE_FILESIZE_EXCEEDED || (result == CURLE_WRITE_ERROR && tooLong_)) {
            response_ = Refused(request_);
            return;
        }
        if (result != CURLE_OK) {
            response_.error = curl_easy_strerror(result);
            response_.timedOut = result == CURLE_OPERATION_TIMEDOUT;
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // The -1 picks the last request of a redirect chain, so headers of the hops before it are
        // left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            response_.headers.emplace_back(header->name, header->value);
        }
    }

    void ReportProgress() {
        // Says nothing until the body has grown since the last report.
        if (!request_.onProgress || reported_ == response_.body.size()) return;
        reported_ = response_.body.size();
        curl_off_t total = 0;
        curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // curl gives -1 for an unknown length, which becomes the 0 that onProgress promises.
        request_.onProgress(static_cast<int64_t>(reported_), std::max<int64_t>(total, 0));
    }

    bool Finished() const { return finished_; }
    HttpResponse TakeResponse() { return std::move(response_); }

private:
    template <typename Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_, option, value);
    }

    void SetPolicy() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // The address has passed IsWebAddress, so its fifth character is a colon for http and an s
        // for https. A request that starts on https can thus not be redirected to plain http.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url[4] == ':' ? "http,https" : "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 8L);
        Set(CURLOPT_UNRESTRICTED_AUTH, 0L);
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps curl from using signals for its time-outs, which would not go well with other
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, 256L * 1024);
        // A time-out of 30 becomes 30000 ms. For 0 curl sets no overall limit, and the stall rule
        // below is what ends a dead transfer: under 1 byte a second for kStallSeconds.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        // Refuses at once an answer that announces its length; the writer catches one that does not.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request_.maxBodyBytes));
    }

    void SetRequest() {
        // Lets Pump find the exchange again from the bare curl handle.
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_URL, request_.url.c_str());
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_HTTPHEADER, headers_);
        if (request_.method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (request_.method != "GET") {
            // The size is set explicitly since the body may hold zero bytes. curl does not copy
            // the body, so request_ must keep it unchanged until the transfer ends.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.data());
            // Setting the post fields already makes it a POST; other methods, such as PUT, only
            // replace the word that is sent.
            if (request_.method != "POST") Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        }
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Append);
    }

    // curl passes 1 as the second argument, so the third is the byte count. Returning fewer bytes
    // than that aborts the transfer. A body of exactly maxBodyBytes is still taken.
    static size_t Append(char* data, size_t, size_t size, void* target) {
        auto& exchange = *static_cast<Exchange*>(target);
        std::string& body = exchange.response_.body;
        if (body.size() + size > exchange.request_.maxBodyBytes) {
            exchange.tooLong_ = true;
            return 0;
        }
        body.append(data, size);
        return size;
    }

    HttpRequest request_;
    HttpResponse response_;
    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    size_t reported_ = 0;
    bool finished_ = false;
    bool tooLong_ = false;
};

CurlHttp::CurlHttp() {
    // The static runs the global start once for all clients.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("Cannot start libcurl");
}

CurlHttp::~CurlHttp() {
    // The exchanges take their handles out of multi_ as they are destroyed, so they must go before
    // it is cleaned up.
    pending_.clear();
    curl_multi_cleanup(multi_);
}

void CurlHttp::Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) {
    // The exchange lives on the heap, so curl's pointers to it hold when pending_ grows or shifts.
    pending_.push_back({lifetime, std::move(done), std::make_unique<Exchange>(std::move(request))});
    pending_.back().exchange->Start(multi_);
}

HttpResponse CurlHttp::SendBlocking(HttpRequest request) {
    Exchange exchange(std::move(request));
    exchange.RunToEnd();
    return exchange.TakeResponse();
}

void CurlHttp::Pump() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        Exchange* exchange = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
        if (message->msg == CURLMSG_DONE) exchange->Finish(message->data.result);
    }
}

void CurlHttp::Deliver() {
    // Erasing destroys the exchange, which cancels its transfer before any more work goes into it.
    std::erase_if(pending_, [](const Pending& pending) { return !pending.lifetime.Alive(); });
    if (pending_.empty()) return;
    Pump();
    // By index: callbacks may send more, and those wait for the next frame.
    for (size_t i = 0, end = pending_.size(); i < end;) {
        // Checked again here, as an earlier callback in this loop may have ended the lifetime.
        if (pending_[i].lifetime.Alive()) Log::Catch("HTTP progress", [&] { pending_[i].exchange->ReportProgress(); });
        if (!pending_[i].exchange->Finished()) {
            ++i;
            continue;
        }
        // Moved out first, because done may send and so reallocate pending_. One element fewer
        // also lowers end, which keeps requests added by callbacks out of this pass.
        const Pending finished = std::move(pending_[i]);
        pending_.erase(pending_.begin() + static_cast<ptrdiff_t>(i));
        --end;
        Hand(finished.lifetime, finished.done, finished.exchange->TakeResponse());
    }
}

}  // namespace Engine
