/*
 * Checks the reader and writer of saved lists against byte streams assembled here. Small helpers
 * each produce one piece of a record, and the tests join them into whole streams, which are
 * compared with encodeList's output or given to decodeList. Valid input must come back equal, and
 * malformed input must end in nrbf::FormatError. The last test replays stored fuzz inputs through
 * the same check that the fuzzer uses.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "fuzz/SaveFileCheck.h"

namespace drovana {
namespace {

using Teams = std::vector<tournamentTeam>;
using Squad = std::vector<TeamManagement>;

// The pieces of a stream, put together by hand from MS-NRBF and with nothing of our writer.

std::string bytes(std::initializer_list<unsigned char> values) {
    return {values.begin(), values.end()};
}

std::string ints(std::initializer_list<int> values) {
    std::string out;
    // Going through unsigned gives negative numbers their two's complement bytes. The lowest byte
    // comes first, so 260 becomes 4, 1, 0, 0.
    for (const unsigned value : values) {
        for (const unsigned shift : {0, 8, 16, 24}) out += static_cast<char>(value >> shift);
    }
    return out;
}

std::string texts(std::initializer_list<std::string_view> values) {
    std::string out;
    // One length byte is enough up to 127. Longer texts need a prefix of several bytes, which has
    // to be written by hand.
    for (const std::string_view value : values) (out += static_cast<char>(value.size())) += value;
    return out;
}

std::string referenceTo(int id) {
    return bytes({9}) + ints({id});
}

std::string stringObject(int id, std::string_view text) {
    return bytes({6}) + ints({id}) + texts({text});
}

std::string library(int id, std::string_view name) {
    return bytes({12}) + ints({id}) + texts({name});
}

// The header, then the list as object 1, then the start of its array as object 2.
std::string listOf(int size, int capacity) {
    return bytes({0}) + ints({1, -1, 1, 0}) + bytes({4}) + ints({1}) +
           texts({"System.Collections.ArrayList"}) + ints({3}) + texts({"_items", "_size", "_version"}) +
           bytes({5, 0, 0, 8, 8}) + referenceTo(2) + ints({size, size}) + bytes({16}) + ints({2, capacity});
}

// Describes the members and their types but gives no values: a name record and then scores must
// follow. Later objects can refer to this id for their layout.
std::string teamClass(int id, int libraryId) {
    return bytes({5}) + ints({id}) + texts({"tournamentTeam"}) + ints({8}) +
           texts({"name", "pointss", "matchNumber", "win", "lose", "draw", "playing",
                  "alreadyPlayedWithHost"}) +
           bytes({1, 0, 0, 0, 0, 0, 0, 0}) + bytes({8, 8, 8, 8, 8, 1, 1}) + ints({libraryId});
}

std::string classWithId(int id, int describedBy) {
    return bytes({1}) + ints({id, describedBy});
}

// The stream keeps its two flags at the end, while the struct in team has the first of them in
// fourth place. The values in both must stay in step, or the comparisons fail.
std::string scores(int points) {
    return ints({points, 1, 2, 3, 4}) + bytes({1, 0});
}

tournamentTeam team(std::string name, int points) {
    return {std::move(name), points, 1, true, 2, 3, 4, false};
}

const std::string kEnd = bytes({11});
const std::string kOurLibrary = "Drovana, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// References forward and back, a shared string, a null one, a record in place, and all three null records
// in a capacity of two thousand million.
const std::string kForeignTable =
    listOf(4, 2'000'000'000) + referenceTo(30) + referenceTo(20) + library(7, "Another.Game") +
    teamClass(10, 7) + stringObject(11, "RCK") + scores(3) + referenceTo(40) + bytes({10}) +
    bytes({13, 255}) + bytes({14}) + ints({2'000'000'000 - 260}) + classWithId(20, 10) + referenceTo(11) +
    scores(2) + classWithId(30, 10) + referenceTo(50) + scores(1) + classWithId(40, 10) + bytes({10}) +
    scores(-4) + stringObject(50, "6ERS") + kEnd;

// The rows cover text beyond ASCII, an empty name, a name whose length needs more than one prefix
// byte, the extremes of a number, and flags opposite to those that team sets.
TEST(SaveFormatTest, ListsComeBackAsTheyWereSaved) {
    const Teams teams{team("Côte d'Ivoire", -7),
                      team("", 0),
                      team(std::string(20'000, 'x'), INT_MAX),
                      {"BUL", 1, 2, false, 3, 4, 5, true}};
    const Squad squad{{"01", "Marcus", 0.1F, 55.5F, -3, 1e30F}, {"03", "Theo", 1, 2, 3, 4}};
    EXPECT_EQ(decodeList<tournamentTeam>(encodeList(teams)), teams);
    EXPECT_EQ(decodeList<TeamManagement>(encodeList(squad)), squad);
    EXPECT_EQ(decodeList<TeamManagement>(encodeList(Squad{})), Squad{});
}

TEST(SaveFormatTest, WritesThePublishedFormat) {
    // The writer numbers the library 3, then the rows, then their names. The first row carries the
    // class description and the second points back to it. The 260 shows the byte order, which 6
    // alone would not.
    EXPECT_EQ(encodeList(Teams{team("RCK", 6), team("BUL", 260)}),
              listOf(2, 2) + referenceTo(4) + referenceTo(5) + library(3, kOurLibrary) + teamClass(4, 3) +
                  stringObject(6, "RCK") + scores(6) + classWithId(5, 4) + stringObject(7, "BUL") +
                  scores(260) + kEnd);

    // The name precedes the shirt number in the stream, the reverse of the struct. The last bytes
    // are the floats 1, 2, 0.5 and -2, lowest byte first.
    EXPECT_EQ(encodeList(Squad{{"03", "Theo", 1, 2, 0.5F, -2}}),
              listOf(1, 1) + referenceTo(4) + library(3, kOurLibrary) + bytes({5}) + ints({4}) +
                  texts({"TeamManagement"}) + ints({6}) +
                  texts({"PlayerName", "ShirtNumber", "Aggression", "Dribling", "Physical", "BallControl"}) +
                  bytes({1, 1, 0, 0, 0, 0, 11, 11, 11, 11}) + ints({3}) + stringObject(5, "Theo") +
                  stringObject(6, "03") +
                  bytes({0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0, 0x3F, 0, 0, 0, 0xC0}) + kEnd);
}

TEST(SaveFormatTest, ReadsAnotherWritersStream) {
    // The result follows the order of the slots, 30, 20, 10 and 40, not the order in which the
    // objects appear. Objects 10 and 20 share one name, and the null name of 40 reads as empty.
    // The nulls after them fill the remaining slots, 1 + 255 + the rest, without becoming rows.
    EXPECT_EQ(decodeList<tournamentTeam>(kForeignTable),
              (Teams{team("6ERS", 1), team("RCK", 2), team("RCK", 3), team("", -4)}));
}

TEST(SaveFormatTest, RefusesAFileCutAtAnyLength) {
    for (const std::string& whole : {kForeignTable, encodeList(Teams(10, team("CAV", 2)))}) {
        // The longest cut lacks just the end record, so a list whose rows are all present is still
        // refused without it.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_THROW(decodeList<tournamentTeam>(whole.substr(0, length)), nrbf::FormatError) << length;
        }
    }
}

TEST(SaveFormatTest, RefusesWhatIsNotAListOfTheExpectedRecords) {
    // A complete valid row, so that a case fails for the fault it names and not for a broken
    // record.
    const std::string row = library(7, "Game") + teamClass(10, 7) + stringObject(11, "RCK") + scores(3);
    const std::pair<const char*, std::string> cases[]{
        {"the other class", encodeList(Squad(1))},
        {"a null element", listOf(2, 2) + bytes({10}) + row + kEnd},
        {"a string element", listOf(1, 1) + stringObject(3, "RCK") + kEnd},
        {"a dangling reference", listOf(1, 1) + referenceTo(99) + kEnd},
        {"a negative size", listOf(-1, 1) + row + kEnd},
        {"too many nulls", listOf(1, 2) + row + bytes({13, 2}) + kEnd},
        {"an id used twice", listOf(1, 1) + row + stringObject(11, "BUL") + kEnd},
        {"an undescribed class", listOf(1, 1) + classWithId(10, 99) + kEnd},
    };
    for (const auto& [fault, stream] : cases)
        EXPECT_THROW(decodeList<tournamentTeam>(stream), nrbf::FormatError) << fault;
}

// Ten thousand references of five bytes share one name of 65,536, so a stream of some 116 kB would
// unfold into about 655 MB of copied names. The three length bytes hold seven bits each, lowest
// first: 4 << 14 is 65,536.
TEST(SaveFormatTest, RefusesASmallFileThatWouldFillTheMemory) {
    constexpr int kCopies = 10'000;
    std::string stream = listOf(kCopies, kCopies);
    for (int i = 0; i < kCopies; ++i) stream += referenceTo(10);
    stream += library(7, "Game") + teamClass(10, 7) + bytes({6}) + ints({11}) + bytes({0x80, 0x80, 0x04}) +
              std::string(1 << 16, 'x') + scores(0) + kEnd;
    EXPECT_THROW(decodeList<tournamentTeam>(stream), nrbf::FormatError);
}

// Turns a format error into false. Any other exception passes through and fails the test.
template <class T>
bool isReadAs(std::string_view stream) try {
    decodeList<T>(stream);
    return true;
} catch (const nrbf::FormatError&) {
    return false;
}

TEST(SaveFormatTest, ReplaysTheFuzzCorpus) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DROVANA_FUZZ_CORPUS)) {
        const std::string name = entry.path().filename();
        const std::string stream =
            (std::ostringstream() << std::ifstream(entry.path(), std::ios::binary).rdbuf()).str();
        EXPECT_TRUE(isHandledSoundly(stream)) << name;
        // The file's name states the expected result: those starting with "valid" must decode as
        // one of the two record types, the others as neither.
        EXPECT_EQ(isReadAs<tournamentTeam>(stream) || isReadAs<TeamManagement>(stream),
                  name.starts_with("valid"))
            << name;
        ++replayed;
    }
    // Without this an empty corpus folder would pass.
    EXPECT_GT(replayed, 0);
}

} // namespace
} // namespace drovana
