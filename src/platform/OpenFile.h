#pragma once

#include <string>
#include <string_view>

#include <sys/types.h>

namespace drovana {

// A file descriptor that closes itself, not inherited by programs that the game starts. Every failure leaves
// its reason in errno.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags, mode_t mode = 0644);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    bool isOpen() const { return descriptor >= 0; }
    int number() const { return descriptor; }

    // All of it, or false.
    bool writeAll(std::string_view content) const;
    bool sync() const;

private:
    int descriptor;
};

} // namespace drovana
