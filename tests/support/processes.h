#pragma once

#include <string>
#include <vector>

#include "tests/support/folders.h"

namespace Testing {

/// A program running beside the test, which ends it if it has not ended by itself.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// The exit code, or -1 if a signal killed it.
    int Wait();
    /// Asks it to end, and waits.
    int Terminate();
    /// Ends it as a crash would, and waits.
    void Kill();
    /// Sends it a signal, and does not wait.
    void Signal(int number) const;
    /// Its process id, while it runs.
    int Id() const { return id_; }
    /// What it has written to standard output and standard error so far.
    std::string Output() const;
    /// The signal that ended it, or 0 where it exited by itself or runs still.
    int EndingSignal() const { return endingSignal_; }

private:
    TemporaryFolder folder_;
    int id_ = 0;
    int exitCode_ = -1;
    int endingSignal_ = 0;
};

/// An X server of the test's own, which DISPLAY names from now on.
class VirtualDisplay {
public:
    VirtualDisplay();

private:
    Process server_;
};

}  // namespace Testing
