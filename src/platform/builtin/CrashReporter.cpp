#include "platform/builtin/CrashReporter.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Product.h"
#include "platform/WallClock.h"

namespace drovana {
namespace {

constexpr std::pair<int, const char*> kSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};

} // namespace

CrashReporter::CrashReporter(const JsonLines& reports) : file(reports.path()) {
    struct sigaction action {};
    action.sa_handler = onSignal;
    for (std::size_t i = 0; i < watches.size(); ++i) {
        const auto [signal, name] = kSignals[i];
        const nlohmann::ordered_json report = {{"runStarted", WallClock::toText(WallClock::now())},
                                               {"version", Product::version()},
                                               {"signal", name}};
        watches[i] = {signal, '\n' + report.dump() + '\n', {}};
        sigaction(signal, &action, &watches[i].previous);
    }
    reports.clearWay();
    reports.makeRoomFor(watches[0].line.size());
}

// Only calls that are safe in a signal handler. The line is whole or absent, and starts a line of its own. It
// goes only into an ordinary file: a link is not followed and a pipe is not waited on.
void CrashReporter::Watch::report(const char* path) const {
    const int file =
        open(path, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (file < 0) return;
    struct stat before {};
    if (fstat(file, &before) == 0 && S_ISREG(before.st_mode)) {
        const std::size_t skip = JsonLines::endsMidLine(file, before.st_size) ? 0 : 1;
        const ssize_t written = write(file, line.data() + skip, line.size() - skip);
        if (written >= 0 && written != static_cast<ssize_t>(line.size() - skip)) {
            [[maybe_unused]] const int cut = ftruncate(file, before.st_size);
        }
    }
    close(file);
}

CrashReporter::~CrashReporter() {
    for (const Watch& watch : watches) sigaction(watch.signal, &watch.previous, nullptr);
}

void CrashReporter::onSignal(int signal) {
    const CrashReporter& self = current();
    for (const Watch& watch : self.watches) {
        if (watch.signal != signal) continue;
        watch.report(self.file.c_str());
        sigaction(signal, &watch.previous, nullptr);
    }
    raise(signal);
}

} // namespace drovana
