#pragma once

#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/Current.h"

namespace drovana {

// Named values that outlive the program, kept in one file of the data folder. A key that is missing, or
// holds another type, reads as the default. Main thread only.
class Preferences : public Current<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    // Holds back every save while it lives and saves once at its end, so that all that was written meanwhile
    // reaches the disk together or not at all: a price and the goods, say, files written by writeFile
    // included. Transactions nest.
    class [[nodiscard]] Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();
    };

    // Loads the file, and saves it at the end. Needs the DataFolder for as long as it lives.
    Preferences();
    ~Preferences();

    static int getInt(std::string_view key, int fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = "");

    // A flag is an int that is set only when it is 1.
    static bool isSet(std::string_view key, bool fallback = false) {
        return getInt(key, fallback ? 1 : 0) == 1;
    }

    // The stored count with one added, which stays at the largest int once there.
    static int nextCount(std::string_view key, int fallback = 0) { return oneMore(getInt(key, fallback)); }
    static int oneMore(int count) { return count == std::numeric_limits<int>::max() ? count : count + 1; }

    static bool has(std::string_view key) { return find(key) != nullptr; }
    static const Value* find(std::string_view key);

    // Writes stay in memory until the next save.
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void erase(std::string_view key);
    static void eraseAll();

    // Costs nothing when nothing has changed.
    static void save();

    // Writes and saves.
    static void saveInt(std::string_view key, int value);

    // Replaces a file of the data folder as a whole, at once or, inside a Transaction, at its end. False when
    // it cannot be written: its content then waits in memory, and no save reaches the disk until it can be
    // written with it, so that the preferences never count on a file that holds something older.
    static bool writeFile(std::string_view name, std::string_view content);

    // A file of the data folder as the saved preferences count on it: its content that waits to be written,
    // if there is any.
    static std::optional<std::string> readFile(std::string_view name);

private:
    void set(std::string_view key, Value value);
    bool stagePendingFiles();
    void listStagedFiles();
    void commitFiles();
    void finishCommit();

    std::map<std::string, Value, std::less<>> values;
    // Contents by file name: those that could not be written yet, and those written beside their old selves
    // that have yet to take their place.
    std::map<std::string, std::string, std::less<>> pendingFiles;
    std::map<std::string, std::string, std::less<>> stagedFiles;
    int openTransactions = 0;
    bool changed = false;
};

} // namespace drovana
