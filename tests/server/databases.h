#pragma once

#include <string>

#include <gtest/gtest.h>

namespace Testing {

/// The backends that every server test runs on.
inline const auto kServerBackends = testing::Values(std::string("sqlite"), std::string("postgresql"));

/// Names a test by its backend: "Backend/BackendTest.Name/postgresql".
inline std::string BackendName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

/// A database of its own for one test: empty for "sqlite", which keeps its file in the data folder, and for
/// "postgresql" a new database in the cluster, dropped at the end.
class TestDatabase {
public:
    explicit TestDatabase(const std::string& backend);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    /// What `--database` takes.
    const std::string& Url() const { return url_; }

private:
    std::string clusterUrl_;
    std::string name_;
    std::string url_;
};

}  // namespace Testing
