#pragma once

#include <optional>
#include <string>

#include "drive/TempFolder.h"

namespace drovana {

// A shell command that runs beside a test or a benchmark, with the built programs on its PATH. It is told to
// end with this object.
class Process {
public:
    explicit Process(const std::string& command, const std::string& input = "");
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    // The exit code, or -1 when a signal ended it.
    int wait();
    void send(int signal) const;

    // That of the command's program, which the shell becomes.
    int processId() const { return id; }

    // So far.
    std::string output() const { return read("output"); }
    std::string errors() const { return read("errors"); }

private:
    std::string read(const char* stream) const;

    TempFolder streams;
    int id = 0;
    std::optional<int> exitCode;
};

} // namespace drovana
