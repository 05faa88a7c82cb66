/*
 * Splits a command line into arguments by taking them off the left of a view. The view is kept
 * trimmed at both ends, so it is empty exactly when no argument is left, and that is what atEnd
 * tests.
 */
#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace drovana {

class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Takes a line apart from the left. Throws BadCommand for what is missing, malformed or left over.
class Words {
public:
    // The text is not copied, so the caller's line must outlive this object.
    explicit Words(std::string_view line) : unread(trimmed(line)) {}

    bool atEnd() const { return unread.empty(); }

    std::string word() {
        if (atEnd()) throw BadCommand("an argument is missing");
        // For the last word no blank is found, and substr then takes all that is left.
        const std::string_view taken = unread.substr(0, unread.find_first_of(kBlanks));
        unread = trimmed(unread.substr(taken.size()));
        return std::string(taken);
    }

    template <class Number>
    Number number() {
        const std::string text = word();
        const char* end = text.data() + text.size();
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // "12x" stops before the end and is refused. from_chars accepts "inf" and "nan" for
        // floating types, hence the test for finite values.
        if (error != std::errc() || stop != end || !std::isfinite(value))
            throw BadCommand("bad number: " + text);
        return value;
    }

    // All that is left, blanks within it included.
    std::string rest() {
        std::string taken(unread);
        unread = {};
        return taken;
    }

    void expectEnd() const {
        if (!atEnd()) throw BadCommand("unexpected argument: " + std::string(unread));
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    static std::string_view trimmed(std::string_view text) {
        const std::size_t first = text.find_first_not_of(kBlanks);
        return first == std::string_view::npos
                   ? ""
                   : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    }

    std::string_view unread;
};

} // namespace drovana
