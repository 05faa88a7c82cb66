#include "platform/builtin/CrashReporter.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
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
        watches[i] = {signal, report.dump() + '\n', {}};
        sigaction(signal, &action, &watches[i].previous);
    }
    reports.makeRoomFor(watches[0].line.size());
}

CrashReporter::~CrashReporter() {
    for (const Watch& watch : watches) sigaction(watch.signal, &watch.previous, nullptr);
}

void CrashReporter::onSignal(int signal) {
    const CrashReporter& self = current();
    for (const Watch& watch : self.watches) {
        if (watch.signal != signal) continue;
        const int file = open(self.file.c_str(), O_WRONLY | O_APPEND | O_CREAT, S_IRUSR | S_IWUSR);
        [[maybe_unused]] const auto written = write(file, watch.line.data(), watch.line.size());
        close(file);
        sigaction(signal, &watch.previous, nullptr);
    }
    raise(signal);
}

} // namespace drovana
