/*
 * Spoils the data folder with random choices drawn from Whims. damagePreferences goes key by key
 * through Preferences and changes values, while damageFiles works on whole files: it removes them,
 * puts nonsense into their decoded rows or garbles their bytes. Both first construct a DataFolder
 * for the given folder, because the helpers then use the static functions of DataFolder and
 * Preferences, which take no folder.
 */
#include "drive/monkey/Damage.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "core/save/RecordLayout.h"
#include "drive/monkey/Whims.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

namespace drovana {
namespace {

namespace fs = std::filesystem;
using Ints = std::numeric_limits<int>;
using Floats = std::numeric_limits<float>;

constexpr const char* kPreferencesFile = "preferences.json";

// The keys that hold more than a flag, and the flags of saved runs, so that they are hit before the game has
// written them. Every key in the file is hit as well.
// clang-format off
constexpr std::array kIntKeys{
    "COINS_KEY", "CKITS", "CBALL", "CENVR", "MyUniform", "mySelectedTeam", "MyDunks", "GamePlayTimeCounter",
    "KNOCKOUT", "knockoutSave", "knockoutMatchNumber", "SuddenDeathMatchNumber", "isSuddenMatchWinner",
    "TOURNAMENT", "tournamentSave", "tournamentMatchNumber", "WORLDCUP", "WORLDTOUR", "NewWorldCup",
    "wcSave", "wcMatchNumber", "wcKOMatchNumber", "TotalCompletedChallenges", "ChallengesCompleted",
    "BESTSCORE", "MatchedWon", "MatchedPlayed", "WinStreak", "playerLevel", "NumberOfUnlockedAchievements",
    "Set", "SessionNumber", "GameSession", "GoalAdValue", "GoalAdModNum", "HIGHEST_UNLOCKED_MAP"};
constexpr std::array kFloatKeys{"Performance", "Accuracy", "Quickness", "TimeLeft"};
constexpr std::array kTextKeys{
    "myRegion", "playerName", "WinningTeam", "TimeToOpenChallenges", "knockoutPlayingTeams0",
    "SELECTED_OWN_TEAM"};

constexpr std::array kOddInts{Ints::min(), Ints::min() + 1, -1000, -1, 1000, Ints::max() - 1, Ints::max(), Ints::max()};
constexpr std::array kOddFloats{Floats::lowest(), -1e9F, -1.0F, 0.0F, Floats::denorm_min(), 1000.0F, 1e9F, Floats::max()};
constexpr std::array kOddTexts{
    "", " ", "Brazil", "Europe", "League2", "Atlantis", "../..", "{}%s\n", "\xF0\x9F\x8F\x80\xFF\xC3", "-1", "nan",
    "1e999", "0000-00-00T00:00:00Z", "9999-12-31T23:59:59-23:59", "2030-01-15T13:30:00Z"};
// clang-format on

void spoil(int& value, Whims& whims) {
    // Half the time an extreme, otherwise a small number that can still pass for an index or a
    // count.
    value = whims.chance(0.5F) ? whims.oneOf(kOddInts) : whims.integer(0, whims.oneOf(std::array{2, 5, 17}));
}

void spoil(float& value, Whims& whims) {
    value = whims.oneOf(kOddFloats);
}

void spoil(bool& value, Whims& /*whims*/) {
    value = !value;
}

void spoil(std::string& value, Whims& whims) {
    value = whims.chance(0.1F) ? std::string(5000, 'W') : whims.oneOf(kOddTexts);
}

void spoilPreference(const std::string& key, Preferences::Value value, Whims& whims) {
    // One value in ten changes its type first, so a key that held a number may end up with a text.
    if (whims.chance(0.1F)) value = whims.oneOf(std::array<Preferences::Value, 3>{0, 0.0F, ""});
    // The type held at this point picks the overload of spoil. The value is a copy, so the
    // caller's map stays as it was.
    std::visit([&](auto& held) { spoil(held, whims); }, value);
    if (const int* number = std::get_if<int>(&value)) Preferences::setInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) Preferences::setFloat(key, *number);
    if (const auto* text = std::get_if<std::string>(&value)) Preferences::setString(key, *text);
}

// Each key with a value of its type.
std::map<std::string, Preferences::Value> allKeys() {
    std::map<std::string, Preferences::Value> keys;
    // A missing file counts as one without keys.
    const auto stored = nlohmann::json::parse(DataFolder::read(kPreferencesFile).value_or("{}"));
    for (const auto& entry : stored.items()) keys[entry.key()] = *Preferences::find(entry.key());
    // The listed keys come last and replace what was stored, but only in this map. The zeros just
    // carry the type, since spoil overwrites numbers and texts without reading them.
    for (const char* key : kIntKeys) keys[key] = 0;
    for (const char* key : kFloatKeys) keys[key] = 0.0F;
    for (const char* key : kTextKeys) keys[key] = "";
    return keys;
}

// Nothing for a file that is no list of these records.
template <class T>
std::optional<std::string> withSpoiltRows(const std::string& bytes, Whims& whims) try {
    std::vector<T> rows = decodeList<T>(bytes);
    // Rows are drawn anew for each fault, so one row can be hit several times, and an empty list
    // is left alone.
    for (int faults = whims.oneOf(std::array{1, 3, 40}); faults > 0 && !rows.empty(); --faults) {
        T& row = rows[whims.indexInto(rows)];
        // A column holds a pointer to a member, and the type of that member selects the overload
        // of spoil.
        std::visit([&](auto member) { spoil(row.*member, whims); },
                   whims.oneOf(RecordLayout<T>::kColumns).member);
        if constexpr (std::is_same_v<T, TeamManagement>) {
            // Needed here because kOddFloats has finite values only.
            if (whims.chance(0.1F)) row.Physical = Floats::quiet_NaN();
        }
        // Copies a whole row over this one, which can leave the list with duplicates.
        if (whims.chance(0.1F)) row = whims.oneOf(rows);
    }
    // Cuts the list short or pads it with default rows, even if it was empty.
    if (whims.chance(0.2F)) rows.resize(whims.integer(0, 20));
    return encodeList(rows);
} catch (const nrbf::FormatError&) {
    return std::nullopt;
}

std::string garbled(std::string bytes, Whims& whims) {
    // The index lies below the size, so a file with content loses at least its last byte.
    if (bytes.empty() || whims.chance(0.4F)) return bytes.substr(0, whims.indexInto(bytes));
    for (int faults = whims.oneOf(std::array{1, 4, 1000}); faults > 0; --faults) {
        bytes[whims.indexInto(bytes)] = static_cast<char>(whims.integer(0, 256));
    }
    return bytes;
}

void damageFile(const fs::path& file, Whims& whims) {
    const std::string name = file.filename();
    const std::string bytes = DataFolder::read(name).value_or("");
    if (whims.chance(0.1F)) {
        fs::remove(file);
        // A folder under the name of the file makes both reading and writing it fail, not just
        // finding it.
        if (whims.chance(0.5F)) fs::create_directory(file);
        return;
    }
    std::optional<std::string> spoilt;
    if (whims.chance(0.7F)) {
        // The content decides which records a file holds: it is decoded as one type, then as the
        // other. What fits neither, such as the JSON of the preferences, is garbled below.
        spoilt = withSpoiltRows<tournamentTeam>(bytes, whims);
        if (!spoilt) spoilt = withSpoiltRows<TeamManagement>(bytes, whims);
    }
    DataFolder::write(name, spoilt ? *spoilt : garbled(bytes, whims));
}

} // namespace

void damagePreferences(const fs::path& folder, Whims& whims) {
    const DataFolder dataFolder(folder);
    const Preferences preferences;
    // Drawn once for the whole call, so some calls touch hardly a key and others, at 1.0, hit them
    // all.
    const float share = whims.oneOf(std::array{0.02F, 0.1F, 0.3F, 1.0F});
    for (const auto& [key, value] : allKeys()) {
        if (whims.chance(share)) spoilPreference(key, value, whims);
    }
}

void damageFiles(const fs::path& folder, Whims& whims) {
    const DataFolder dataFolder(folder);
    // The set is filled before anything is changed, since the loop removes and creates entries. It
    // also sorts the paths, so that the same seed hits the same files whatever order the directory
    // lists them in.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const bool isLoaded = file.extension() == ".dat" || file.filename() == kPreferencesFile;
        if (isLoaded && whims.chance(file.extension() == ".dat" ? 0.4F : 0.1F)) damageFile(file, whims);
    }
}

} // namespace drovana
