#pragma once

#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "shared/storage/files.h"
#include "tests/support/folders.h"
#include "tests/support/processes.h"

namespace Testing {

/// nginx with the configuration of server/deploy: the baked storage, and the game servers at `upstreams` behind it,
/// on a loopback port of its own. Under root it runs as the user nobody, from a copy of the storage that nobody reads.
/// `root` is the folder that holds the storage/ tree to serve instead, which nobody then may read too.
class StorageNginx {
public:
    StorageNginx(const std::string& secret, const std::vector<std::string>& upstreams,
                 const std::filesystem::path& root = {})
        : port_(FreePort()), process_(Command(secret, upstreams, root)) {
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

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port_); }
    std::string Log() const { return process_.Output() + Jastrel::Shared::ReadFile(prefix_ / "error.log"); }

private:
    static bool IsRoot() { return ::geteuid() == 0; }
    static std::string AsOwner() { return IsRoot() ? "runuser -u nobody --" : ""; }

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

    std::vector<std::string> Command(const std::string& secret, const std::vector<std::string>& upstreams,
                                     const std::filesystem::path& root) {
        namespace fs = std::filesystem;
        prefix_ = folder_ / "nginx";
        fs::create_directories(prefix_ / "data");
        if (root.empty()) {
            fs::copy(BuildFolder() / "data/storage", prefix_ / "data/storage", fs::copy_options::recursive);
        } else if (IsRoot()) {
            for (fs::path above = root; above.has_relative_path(); above = above.parent_path()) {
                fs::permissions(above, fs::perms::others_exec, fs::perm_options::add);
            }
            std::system(fmt::format("chmod -R o+rX '{}'", root.string()).c_str());
        }
        const fs::path deploy = SourceFolder() / "server/deploy";
        fs::copy_file(deploy / "storage.conf", prefix_ / "storage.conf");
        // Through a file, so that the shell takes the secret as it stands.
        Jastrel::Shared::WriteFile(folder_ / "secret", secret);
        const std::string write =
            fmt::format(R"sh(CARPOOL_SECRET="$(cat '{}')" '{}' '{}')sh", (folder_ / "secret").string(),
                        (deploy / "nginx_secret.sh").string(), (prefix_ / "secret.conf").string());
        if (std::system(write.c_str()) != 0) throw std::runtime_error("nginx_secret.sh failed");
        std::string servers;
        for (const std::string& upstream : upstreams) servers += fmt::format("server {};\n", upstream);
        Jastrel::Shared::WriteFile(prefix_ / "nginx.conf",
                                   fmt::format(R"(daemon off;
worker_processes 2;
pid nginx.pid;
events {{ worker_connections 256; }}
http {{
    access_log off;
    client_body_temp_path temp/body;
    proxy_temp_path temp/proxy;
    fastcgi_temp_path temp/fastcgi;
    uwsgi_temp_path temp/uwsgi;
    scgi_temp_path temp/scgi;
    include secret.conf;
    upstream carpool_servers {{
        {}
        keepalive 16;
    }}
    server {{
        listen 127.0.0.1:{};
        root {};
        include storage.conf;
    }}
}}
)",
                                               servers, port_, root.empty() ? "data" : root.string()));
        fs::create_directories(prefix_ / "temp");
        if (IsRoot()) {
            fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::others_exec, fs::perm_options::add);
            std::system(fmt::format("chown -R nobody '{}'", prefix_.string()).c_str());
        }
        std::vector<std::string> command{"/usr/sbin/nginx", "-p", prefix_.string(), "-c",
                                         "nginx.conf",      "-e", "error.log"};
        if (IsRoot()) command.insert(command.begin(), {"runuser", "-u", "nobody", "--"});
        return command;
    }

    TemporaryFolder folder_;
    std::filesystem::path prefix_;
    int port_;
    Process process_;
};

}  // namespace Testing
