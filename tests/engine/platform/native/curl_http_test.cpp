/*
 * Sends requests through CurlHttp to an HTTP server on another thread of the test process and
 * checks what comes back. The constructor sets up the routes and waits until the server runs;
 * Fetch sends a request and calls Deliver until its task has a result; the destructor releases a
 * handler that may still be waiting, then stops the server and joins its thread. Some routes echo
 * part of the request, so that a test can tell what was sent.
 */
#include "engine/platform/native/curl_http.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/log_capture.h"

namespace Engine {
namespace {

struct CurlHttpTest : testing::Test {
    CurlHttpTest() {
        using httplib::Request, httplib::Response;
        server.Get("/who", [](const Request& request, Response& response) {
            response.set_content(request.get_header_value("Authorization"), "text/plain");
        });
        server.Get("/go", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server.Post("/echo", [](const Request& request, Response& response) {
            response.status = 201;
            response.set_content(request.body, request.get_header_value("Content-Type"));
        });
        server.Get("/long", [](const Request& request, Response& response) {
            const std::string body(std::stoul(request.get_param_value("bytes")), ' ');
            if (!request.has_param("unannounced")) return response.set_content(body, "text/plain");
            // Sent in chunks, the answer announces no length. The provider runs after this handler
            // has returned, hence its own copy of body.
            response.set_chunked_content_provider("text/plain", [body](size_t, httplib::DataSink& sink) {
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
        });
        // Holds the request until the destructor sets end, so the client's timeout comes first.
        server.Get("/slow", [ended = end.get_future().share()](const Request&, Response&) { ended.wait(); });
        server.set_keep_alive_max_count(1);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~CurlHttpTest() override {
        // Has to come first: a handler still waiting in /slow would keep the server's thread from
        // ending, and join would hang.
        end.set_value();
        server.stop();
        thread.join();
    }

    std::string Url(std::string_view path, std::string_view host = "127.0.0.1") const {
        return fmt::format("http://{}:{}{}", host, port, path);
    }

    HttpResponse Fetch(HttpRequest request) {
        const Task<HttpResponse> task = http.Fetch(lifetime, std::move(request));
        // Even a refusal that needs no network arrives through Deliver, not within the call
        // itself.
        EXPECT_TRUE(task.IsPending());
        while (task.IsPending()) http.Deliver();
        return task.Result();
    }

    httplib::Server server;
    std::promise<void> end;
    std::thread thread;
    int port = 0;
    CurlHttp http;
    Lifetime lifetime;
};

TEST_F(CurlHttpTest, PostsBytesAndReportsProgress) {
    // Null bytes show that the body is carried by its length, not cut at a terminator. The limit
    // below equals that length, which still passes.
    const std::string body(300'000, '\0');
    std::pair<int64_t, int64_t> progress;
    const HttpResponse response = Fetch({.url = Url("/echo"),
                                         .method = "POST",
                                         .headers = {{"Content-Type", "application/json"}},
                                         .body = body,
                                         .maxBodyBytes = body.size(),
                                         .onProgress = [&](int64_t got, int64_t all) { progress = {got, all}; }});
    EXPECT_EQ(response.status, 201);
    EXPECT_TRUE(response.body == body);
    EXPECT_EQ(FindHeader(response.headers, "content-type"), "application/json");
    EXPECT_EQ(progress, std::pair(std::ssize(body), std::ssize(body)));
}

TEST_F(CurlHttpTest, AuthorizationStaysWithItsHost) {
    for (const auto& [host, seen] : {std::pair("127.0.0.1", "secret"), {"localhost", ""}}) {
        const auto response =
            Fetch({.url = Url("/go?to=" + Url("/who", host)), .headers = {{"Authorization", "secret"}}});
        EXPECT_TRUE(response.Ok()) << response.error;
        EXPECT_EQ(response.body, seen);
    }
}

TEST_F(CurlHttpTest, FailuresHaveNoStatusButAReason) {
    // A file address is refused both directly and as the target of a redirect, and so is a header
    // value with a line break. Of all these, the last request alone times out.
    const HttpRequest requests[] = {
        {.url = "file:///etc/hostname"},
        {.url = Url("/go?to=file:///etc/hostname")},
        {.url = Url("/who"), .headers = {{"Name", "a\r\nAuthorization: b"}}},
        {.url = "http://127.0.0.1:1/"},
        {.url = Url("/slow"), .timeoutSeconds = 0.05f},
    };
    for (const HttpRequest& request : requests) {
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
        EXPECT_EQ(response.timedOut, request.url.ends_with("slow"));
    }
}

TEST_F(CurlHttpTest, AnAnswerLongerThanTheRequestAllowsIsRefusedAndLogged) {
    // The first form announces its length ahead; the second does not, so the excess shows only as
    // the bytes arrive.
    for (const char* length : {"", "&unannounced"}) {
        SCOPED_TRACE(length);
        Testing::LogCapture log;
        EXPECT_TRUE(Fetch({.url = Url(fmt::format("/long?bytes=1000{}", length)), .maxBodyBytes = 1000}).Ok());
        const HttpResponse refused =
            Fetch({.url = Url(fmt::format("/long?bytes=1001{}", length)), .maxBodyBytes = 1000});
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.body, "");
        EXPECT_EQ(refused.error, "The answer is longer than 1000 bytes");
        // The answer of exactly 1000 bytes was allowed and logged nothing, so the one warning is
        // from the refusal.
        EXPECT_EQ(log.warnings.size(), 1u);
        const HttpResponse huge = Fetch({.url = Url(fmt::format("/long?bytes={}{}", kSmallAnswerBytes + 1, length))});
        EXPECT_EQ(huge.status, 0) << "the default is small";
    }
}

TEST_F(CurlHttpTest, AnAbandonedRequestNeverCallsBack) {
    Lifetime brief;
    http.Send(brief, {.url = Url("/who")}, [](const HttpResponse&) { ADD_FAILURE(); });
    brief.End();
    // Its calls to Deliver give the abandoned request the chance to call back. A 404 is still an
    // answer, with its status.
    EXPECT_EQ(Fetch({.url = Url("/missing")}).status, 404);
}

}  // namespace
}  // namespace Engine
