#pragma once

#include <stdexcept>
#include <thread>

#include <curl/curl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shared/storage/files.h"
#include "shared/text.h"
#include "tests/support/folders.h"
#include "tests/support/processes.h"

namespace Testing {

/// nginx with the configuration of server/deploy, as shipped but for its ports, paths and servers: the baked storage,
/// and the game servers at `upstreams` behind it, over plain HTTP and over TLS with a certificate of its own, on
/// loopback ports. Under root it runs as the user nobody, from a copy of the storage that nobody reads.
/// `root` is the folder that holds the storage/ tree to serve instead, which nobody then may read too. Given the game
/// servers' `environment` file, it takes the secret from there, as a deployment does, and serves `root` as it stands:
/// through what its owner lets nobody, or the group nogroup, read.
class StorageNginx {
public:
    StorageNginx(const std::string& secret, const std::vector<std::string>& upstreams,
                 const std::filesystem::path& root = {}, const std::filesystem::path& environment = {})
        : port_(FreePort()), tlsPort_(FreePort()), process_(Command(secret, upstreams, root, environment)) {
        httplib::Client client(Address());
        for (int tries = 0; tries < 500 && !client.Get("/storage/"); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~StorageNginx() {
        std::system(
            fmt::format("{} /usr/sbin/nginx -p '{}' -c nginx.conf -e error.log -s stop", AsOwner(), prefix_.string())
                .c_str());
        process_.Wait();
    }
    StorageNginx(const StorageNginx&) = delete;
    StorageNginx& operator=(const StorageNginx&) = delete;

    /// The folder that -p names, which holds nginx.conf, nginx.pid and logs/.
    const std::filesystem::path& Prefix() const { return prefix_; }
    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    std::string TlsAddress() const { return fmt::format("https://127.0.0.1:{}", tlsPort_); }
    /// The certificate that the TLS server shows, which a client can trust.
    std::filesystem::path Certificate() const { return prefix_ / "tls/fullchain.pem"; }
    std::string AccessLog() const { return ReadIfThere(prefix_ / "logs/access.log"); }
    std::string Log() const {
        return process_.Output() + ReadIfThere(prefix_ / "error.log") + ReadIfThere(prefix_ / "logs/error.log");
    }

    static int FreePort() {
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        if (probe < 0) throw std::runtime_error("No socket to look for a free port with");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool found = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        ::close(probe);
        if (!found) throw std::runtime_error("No free port on the loopback");
        return ntohs(address.sin_port);
    }

private:
    static bool IsRoot() { return ::geteuid() == 0; }
    static std::string AsOwner() { return IsRoot() ? "runuser -u nobody --" : ""; }
    static std::string ReadIfThere(const std::filesystem::path& file) {
        return std::filesystem::exists(file) ? Jastrel::Shared::ReadFile(file) : "";
    }

    // Each line marked "edit" in the shipped file, as this test runs it: the first pair whose first text it holds
    // puts the second in its place, and an empty second drops the line. A marked line that no pair edits fails the
    // test, and so does a pair that edits none, so that the shipped file cannot drift from what is tested.
    static std::string Edited(const std::string& text, const std::vector<std::pair<std::string, std::string>>& edits) {
        constexpr std::string_view kMark = "  # edit";
        std::vector<bool> used(edits.size());
        std::string edited;
        for (std::string line : Jastrel::Shared::Split(text, '\n')) {
            if (line.ends_with(kMark)) {
                line.resize(line.size() - kMark.size());
                std::size_t pair = 0;
                while (pair < edits.size() && !Jastrel::Shared::Contains(line, edits[pair].first)) ++pair;
                if (pair == edits.size()) throw std::runtime_error("nginx.conf has an edit left: " + line);
                used[pair] = true;
                if (edits[pair].second.empty()) continue;
                line.replace(line.find(edits[pair].first), edits[pair].first.size(), edits[pair].second);
            }
            edited += line + "\n";
        }
        for (std::size_t pair = 0; pair < edits.size(); ++pair) {
            if (!used[pair]) throw std::runtime_error("nginx.conf has no line to edit for " + edits[pair].first);
        }
        return edited;
    }

    std::vector<std::string> Command(const std::string& secret, const std::vector<std::string>& upstreams,
                                     const std::filesystem::path& root, std::filesystem::path environment) {
        namespace fs = std::filesystem;
        prefix_ = folder_ / "nginx";
        fs::create_directories(prefix_ / "data");
        fs::create_directories(prefix_ / "logs");
        fs::create_directories(prefix_ / "temp");
        fs::create_directories(prefix_ / "tls");
        if (root.empty()) {
            fs::copy(BuildFolder() / "data/storage", prefix_ / "data/storage", fs::copy_options::recursive);
        } else if (IsRoot() && environment.empty()) {
            for (fs::path above = root; above.has_relative_path(); above = above.parent_path()) {
                fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
            }
            std::system(fmt::format("chmod -R o+rX '{}'", root.string()).c_str());
        }
        const fs::path deploy = SourceFolder() / "server/deploy";
        fs::copy_file(deploy / "storage.conf", prefix_ / "storage.conf");
        if (environment.empty()) {
            environment = folder_ / "server.env";
            Jastrel::Shared::WriteFile(environment, "CARPOOL_SECRET=" + secret + "\n");
        }
        const std::string write = fmt::format("'{}' '{}' '{}'", (deploy / "nginx_secret.sh").string(),
                                              environment.string(), (prefix_ / "secret.conf").string());
        if (std::system(write.c_str()) != 0) throw std::runtime_error("nginx_secret.sh failed");
        const std::string certify = fmt::format(
            "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
            "-keyout '{0}/privkey.pem' -out '{0}/fullchain.pem' 2>/dev/null",
            (prefix_ / "tls").string());
        if (std::system(certify.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");

        const std::string tls = (prefix_ / "tls").string();
        std::string text = Jastrel::Shared::ReadFile(deploy / "nginx.conf");
        text.replace(text.find("worker_processes auto;"), std::string_view("worker_processes auto;").size(),
                     "worker_processes 2;");
        Jastrel::Shared::WriteFile(
            prefix_ / "nginx.conf",
            Edited(text, {{"127.0.0.1:8642", upstreams.at(0)},
                          {"127.0.0.1:8643", upstreams.size() > 1 ? upstreams[1] : ""},
                          {"listen 8443 ssl;", fmt::format("listen 127.0.0.1:{} ssl;", tlsPort_)},
                          {"listen 10.0.0.5:8080;", fmt::format("listen 127.0.0.1:{};", port_)},
                          {"/etc/carpool/tls/fullchain.pem;", tls + "/fullchain.pem;"},
                          {"/etc/carpool/tls/privkey.pem;", tls + "/privkey.pem;"},
                          {"root /srv/carpool-storage;",
                           root.empty() ? "root data;" : fmt::format("root {};", root.string())}}));
        if (IsRoot()) {
            fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::add);
            std::system(fmt::format("chown -R nobody '{}'", prefix_.string()).c_str());
        }
        std::vector<std::string> command{"/usr/sbin/nginx", "-p", prefix_.string(), "-c", "nginx.conf", "-e",
                                         "error.log",       "-g", "daemon off;"};
        if (IsRoot()) command.insert(command.begin(), {"runuser", "-u", "nobody", "--"});
        return command;
    }

    TemporaryFolder folder_;
    std::filesystem::path prefix_;
    int port_;
    int tlsPort_;
    Process process_;
};

/// What a request made with libcurl met: its status (libcurl's failure, less than 0, without one), its body and its
/// X-Request-Id.
struct CurlAnswer {
    long status = 0;
    std::string body;
    std::string requestId;
};

/// Over TLS where `url` says https, trusting `certificate` alone; from the loopback address `from` where one is given.
inline CurlAnswer AskWithCurl(const std::string& url, const std::vector<std::string>& headers,
                              const std::string& body = "", const std::filesystem::path& certificate = "",
                              const std::string& from = "") {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    CurlAnswer answer;
    curl_slist* list = nullptr;
    for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    if (!certificate.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, certificate.c_str());
    if (!from.empty()) curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, from.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    if (!body.empty()) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t size, size_t count, void* to) {
            static_cast<std::string*>(to)->append(bytes, size * count);
            return size * count;
        });
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(
        curl.get(), CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t size, size_t count, void* to) {
            const std::string line(bytes, size * count);
            constexpr std::string_view kName = "x-request-id:";
            if (Jastrel::Shared::ToLower(line.substr(0, kName.size())) == kName) {
                *static_cast<std::string*>(to) = std::string(Jastrel::Shared::Trim(line.substr(kName.size())));
            }
            return size * count;
        });
    curl_easy_setopt(curl.get(), CURLOPT_HEADERDATA, &answer.requestId);
    const CURLcode done = curl_easy_perform(curl.get());
    curl_slist_free_all(list);
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &answer.status);
    if (done != CURLE_OK) answer.status = -static_cast<long>(done);
    return answer;
}

}  // namespace Testing
