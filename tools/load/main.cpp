#include <cstdlib>
#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/load/load_run.h"
#include "tools/load/loopback_bench.h"

// With --target it drives a deployment that is running; with --postgres it starts servers of its own on loopback.
int main(int argc, char** argv) try {
    Tools::LoadOptions load;
    Tools::LoopbackSettings bench;
    const char* const secret = std::getenv("CARPOOL_SECRET");
    load.secret = secret != nullptr ? secret : "";
    int clients = 0;
    double seconds = 0;

    CLI::App line(
        "Puts the load of many devices on the game server and reports how long their requests took. With "
        "--target it drives a deployment through its balancer (the secret comes from CARPOOL_SECRET); with "
        "--postgres it starts carpool-server processes of its own on loopback and measures them.",
        "carpool-load");
    CLI::Option* target =
        line.add_option("--target", load.target, "A deployment's address, its balancer's: https://play.example.com");
    CLI::Option* postgres = line.add_option(
        "--postgres", bench.postgres,
        "A PostgreSQL cluster whose user may make databases, as postgresql://user:password@host:port/db");
    target->excludes(postgres);
    line.add_option("--clients", clients, "Requests in flight at once (8 with --target, 64 with --postgres)")
        ->check(CLI::Range(1, 1024));
    line.add_option("--seconds", seconds, "How long it runs, at most (60 with --target; each run, 5 with --postgres)")
        ->check(CLI::Range(0.1, 3600.0));
    line.add_option("--ca", load.authority,
                    "With --target: the certificates to trust in place of the system's, for a private authority")
        ->check(CLI::ExistingFile);
    line.add_option("--requests", load.requests, "With --target: the requests in all, at most")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    line.add_option("--devices", bench.devices, "With --postgres: simulated devices")->capture_default_str();
    line.add_option("--processes", bench.processes,
                    "With --postgres: the numbers of PostgreSQL processes to measure; the ratios are to the first")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    line.add_option("--database-connections", bench.databaseConnections,
                    "With --postgres: the connections that each process keeps, when not the server's own number");
    line.add_flag("--sqlite,!--no-sqlite", bench.sqlite, "With --postgres: measures one process on SQLite too");
    line.add_flag("--kill,!--no-kill", bench.killOne,
                  "With --postgres: kills one of 4 processes halfway through a last run");
    CLI11_PARSE(line, argc, argv);

    if (postgres->count() > 0) {
        if (clients > 0) bench.clients = clients;
        if (seconds > 0) bench.seconds = seconds;
        return Tools::RunLoopbackBench(bench);
    }
    if (target->count() == 0)
        throw std::invalid_argument("name a deployment with --target, or a cluster with --postgres");
    if (load.secret.empty()) throw std::invalid_argument("set CARPOOL_SECRET to the servers' secret");
    while (load.target.ends_with('/')) load.target.pop_back();
    if (clients > 0) load.clients = clients;
    if (seconds > 0) load.duration = std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1000));
    const Tools::LoadReport report = Tools::RunLoad(load);
    fmt::print("{}", Tools::Describe(report));
    const Tools::LoadCheck& check = report.check;
    return report.Errors() == 0 && check.lost + check.changed + check.unread == 0 ? 0 : 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "carpool-load: {}\n", error.what());
    return 1;
}
