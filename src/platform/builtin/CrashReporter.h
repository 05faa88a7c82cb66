#pragma once

#include <array>
#include <csignal>
#include <string>

#include "platform/Current.h"
#include "platform/builtin/JsonLines.h"

namespace drovana {

// While it lives, a fatal signal adds one line to a file and then takes its usual course.
class CrashReporter : public Current<CrashReporter> {
public:
    explicit CrashReporter(const JsonLines& reports);
    ~CrashReporter();

private:
    // A signal handler may not allocate or format, so each line is ready beforehand.
    struct Watch {
        int signal;
        std::string line; // after a line's end, which is left out when the file already ends in one
        struct sigaction previous;

        void report(const char* path) const;
    };

    static void onSignal(int signal);

    std::string file;
    std::array<Watch, 5> watches;
};

} // namespace drovana
