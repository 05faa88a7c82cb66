#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace drovana {

// A file descriptor that closes itself, not inherited by programs that the game starts.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0644);
    OpenFile(OpenFile&& other) noexcept;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile& operator=(OpenFile&&) = delete;
    ~OpenFile();

    // A file that the game keeps in its data folder: a link in its place is not followed, a pipe does not
    // hold the open, and anything but an ordinary file is closed again at once.
    static OpenFile ordinary(const std::string& path, int flags, mode_t mode = 0644);

    // Something other than an ordinary file stands at the path itself: a link, whatever it names, a pipe, a
    // device or a folder.
    static bool isOtherKind(const std::string& path);

    bool isOpen() const { return descriptor >= 0; }
    int number() const { return descriptor; }

    // Why the last thing done with the file failed.
    std::string fault() const;
    bool isMissing() const; // the open failed for want of anything at the path

    // All of it, or false.
    bool writeAll(std::string_view content);
    bool sync();

private:
    static constexpr int kOtherKind = -1; // in place of an errno

    bool failed();

    int descriptor;
    int error = 0;
};

} // namespace drovana
