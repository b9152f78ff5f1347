#pragma once

#include "server/database.h"
#include "shared/files.h"

namespace Vantor::Server {

struct BackendOptions {
    std::string secret;
    /// Holds server.db and features/. A storage/ folder here is served in place of the built-in one.
    std::filesystem::path dataFolder;
    std::filesystem::path bakedFolder = ProgramFolder().parent_path() / "data";
};

/// Everything that the server does, without a socket. Any thread may call it.
class Backend {
public:
    /// Throws without a secret, or when the database cannot be opened.
    explicit Backend(const BackendOptions& options);

    /// Needs no body, so that a stranger's is never read.
    bool IsAuthorized(const Request& request) const;

    Reply Handle(const Request& request) const;

private:
    std::string secretHash_;
    Database database_;
    Router router_;
};

}  // namespace Vantor::Server
