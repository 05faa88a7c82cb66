/*
 * Runs a command with its standard streams tied to files in a temporary folder. They can be read
 * while it runs, and no full pipe can hold it up.
 */
#include "drive/Process.h"

#include <array>
#include <csignal>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Product.h"

namespace drovana {

Process::Process(const std::string& command, const std::string& input) {
    std::ofstream(streams.path() / "input") << input;
    std::string shell = "sh";
    std::string flag = "-c";
    // With exec the command replaces the shell and keeps its process id, so signals reach the
    // command itself.
    std::string script = fmt::format("PATH='{0}':$PATH; exec {1} <'{2}/input' >'{2}/output' 2>'{2}/errors'",
                                     Product::executableFolder().string(), command, streams.path().string());
    const std::array arguments{shell.data(), flag.data(), script.data(), static_cast<char*>(nullptr)};
    if (posix_spawnp(&id, "sh", nullptr, nullptr, arguments.data(), environ) != 0)
        fatal("no shell could be started");
}

Process::~Process() {
    // Once waited for, the id may belong to another process, so nothing is sent.
    if (exitCode) return;
    send(SIGTERM);
    wait();
}

int Process::wait() {
    // A child can be reaped only once, so later calls answer from the kept code.
    if (!exitCode) {
        int status = 0;
        waitpid(id, &status, 0);
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *exitCode;
}

void Process::send(int signal) const {
    kill(id, signal);
}

std::string Process::read(const char* stream) const {
    std::ostringstream text;
    text << std::ifstream(streams.path() / stream).rdbuf();
    return text.str();
}

} // namespace drovana
