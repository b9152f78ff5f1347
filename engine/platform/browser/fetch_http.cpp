/*
 * Sends web requests through emscripten's fetch and keeps the answers until the frame asks for
 * them. Each request becomes an Exchange that keeps itself alive while the browser works; the
 * fetch's callback fills in the response and puts the Exchange in the finished queue, and Deliver
 * then calls the caller's function. A refused address takes the same queue, so callers are
 * answered from Deliver alone. The count underway_ runs from Send to Deliver.
 */
#include "engine/platform/browser/fetch_http.h"

#include <stdexcept>

#include <emscripten/fetch.h>

namespace Engine {

// Owns all that the fetch points into: the address, the body and the header texts. It must
// therefore stay in place until the fetch has called back.
struct FetchHttp::Exchange {
    LifetimeRef lifetime;
    HttpRequest request;
    std::function<void(HttpResponse)> done;
    std::vector<std::string> headerText;  // kept for the fetch, which holds pointers into it
    std::vector<const char*> headers;
    HttpResponse response;
    // Weak, so that an answer that comes after the FetchHttp is gone finds no queue and is
    // dropped.
    std::weak_ptr<std::deque<std::shared_ptr<Exchange>>> finished;
    std::shared_ptr<Exchange> self;  // until the fetch calls back
};

namespace {

void Finish(emscripten_fetch_t* fetch, bool succeeded) {
    auto* exchange = static_cast<FetchHttp::Exchange*>(fetch->userData);
    HttpResponse& response = exchange->response;
    response.status = fetch->status;
    if (fetch->numBytes > static_cast<uint64_t>(exchange->request.maxBodyBytes)) {
        // Clears the status as well: with a limit of 1000 bytes, an answer of 1001 brings only the
        // error text.
        response = {};
        response.error = "The answer is longer than " + std::to_string(exchange->request.maxBodyBytes) + " bytes";
    } else if (fetch->data) {
        response.body.assign(fetch->data, fetch->numBytes);
    }
    // A failed fetch with a status, such as 404, is still an answer from the server and keeps its
    // status and body. Only a status of 0 is told as an error.
    if (!succeeded && response.status == 0) {
        response.error = fetch->statusText[0] != '\0' ? fetch->statusText : "The request did not reach the server";
        response.timedOut = fetch->readyState != 4 && exchange->request.timeoutSeconds > 0;
    }
    // Taking the pointer out ends the Exchange's hold on itself, while the local one keeps it
    // alive to the end of this function. The body was copied above because closing the fetch frees
    // its data.
    std::shared_ptr<FetchHttp::Exchange> self = std::move(exchange->self);
    emscripten_fetch_close(fetch);
    if (const auto finished = self->finished.lock()) finished->push_back(std::move(self));
}

void OnSuccess(emscripten_fetch_t* fetch) {
    Finish(fetch, true);
}

void OnError(emscripten_fetch_t* fetch) {
    Finish(fetch, false);
}

}  // namespace

FetchHttp::FetchHttp() : finished_(std::make_shared<std::deque<std::shared_ptr<Exchange>>>()) {}

FetchHttp::~FetchHttp() = default;

void FetchHttp::Send(LifetimeRef lifetime, HttpRequest request, std::function<void(HttpResponse)> done) {
    auto exchange = std::make_shared<Exchange>();
    exchange->lifetime = lifetime;
    exchange->done = std::move(done);
    exchange->finished = finished_;
    // The refusal is queued, not told at once, so `done` never runs inside Send. It counts as
    // underway because Deliver counts down for each entry.
    if (!IsWebAddress(request.url)) {
        exchange->response.error = "Not a web address: " + request.url;
        exchange->request = std::move(request);
        finished_->push_back(std::move(exchange));
        ++underway_;
        return;
    }
    exchange->request = std::move(request);
    for (const auto& [name, value] : exchange->request.headers) {
        exchange->headerText.push_back(name);
        exchange->headerText.push_back(value);
    }
    // The pointers are taken only once headerText is complete, since a growing vector moves its
    // strings. One header gives name, value and then the null that ends the list.
    for (const std::string& text : exchange->headerText) exchange->headers.push_back(text.c_str());
    exchange->headers.push_back(nullptr);

    emscripten_fetch_attr_t attributes;
    emscripten_fetch_attr_init(&attributes);
    const std::string& method = exchange->request.method;
    // Copies at most one character less than the field holds, which leaves the closing zero from
    // the init call.
    method.copy(attributes.requestMethod, sizeof attributes.requestMethod - 1);
    attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attributes.requestHeaders = exchange->headers.data();
    if (!exchange->request.body.empty()) {
        attributes.requestData = exchange->request.body.data();
        attributes.requestDataSize = exchange->request.body.size();
    }
    attributes.timeoutMSecs = static_cast<unsigned long>(exchange->request.timeoutSeconds * 1000);
    attributes.onsuccess = OnSuccess;
    attributes.onerror = OnError;
    attributes.userData = exchange.get();
    // From here the Exchange owns itself, as userData is a bare pointer and the local one ends
    // with Send. It is set before the fetch starts, so that the callback finds it.
    exchange->self = exchange;
    ++underway_;
    emscripten_fetch(&attributes, exchange->request.url.c_str());
}

HttpResponse FetchHttp::SendBlocking(HttpRequest request) {
    throw std::logic_error("A page cannot wait for the answer from " + request.url);
}

void FetchHttp::Deliver() {
    while (!finished_->empty()) {
        // The entry leaves the queue and the count before the caller's function runs, so that
        // function may call Send again. A refusal queued by it is delivered in this same loop.
        const std::shared_ptr<Exchange> exchange = std::move(finished_->front());
        finished_->pop_front();
        --underway_;
        Hand(exchange->lifetime, exchange->done, std::move(exchange->response));
    }
}

bool FetchHttp::Busy() const {
    return underway_ > 0;
}

}  // namespace Engine
