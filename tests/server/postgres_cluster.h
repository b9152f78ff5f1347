#pragma once

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "shared/storage/files.h"
#include "shared/text.h"
#include "tests/support/folders.h"

namespace Testing {

/// A PostgreSQL cluster of the test's own from tests/server/postgres.sh, which the test may stop and start again.
/// It is removed at the end, also when the test fails.
class PostgresCluster {
public:
    PostgresCluster() { Run("start"); }
    ~PostgresCluster() { Run("stop"); }
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    /// Of its database "postgres".
    std::string Url() const {
        for (const std::string& line : Jastrel::Shared::Split(Jastrel::Shared::ReadFile(folder_ / "state"), '\n')) {
            if (line.starts_with("url=")) return line.substr(4);
        }
        return "";
    }

    /// "pause" stops it, "resume" starts it again.
    void Run(const std::string& action) const {
        const auto script = SourceFolder() / "tests/server/postgres.sh";
        const std::string command = fmt::format("'{}' {} '{}'", script.string(), action, (folder_ / "state").string());
        ASSERT_EQ(std::system(command.c_str()), 0) << action;
    }

private:
    TemporaryFolder folder_;
};

}  // namespace Testing
