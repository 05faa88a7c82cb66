/*
 * Turns a JSON settings file into a ConfigurationValues, starting from the defaults and refusing
 * the whole file at the first fault found. The text is parsed into one object; then each key is
 * matched against the table of text settings or a few special cases, and its value is checked
 * before it is stored. Faults travel up as SetupError, and the outermost call puts the file's name
 * in front.
 */
#include "platform/services/ConfigurationValues.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Fatal.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"
#include "platform/services/Links.h"

namespace drovana {
namespace {

using Json = nlohmann::json;
using Failure = ConfigurationValues::Failure;

constexpr int kLongestTimeout = 60'000; // milliseconds
constexpr std::string_view kKeyCharacters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

bool consistsOf(std::string_view text, std::size_t length, std::string_view characters) {
    return text.size() == length && text.find_first_not_of(characters) == std::string_view::npos;
}

// A test for a text value, with the words that complete "must be" in the error, so the two have to
// change together. The tests capture nothing, which lets them be plain function pointers in
// constexpr tables.
struct TextForm {
    const char* description;
    bool (*accepts)(std::string_view);
};

constexpr TextForm kSdkKey{"86 letters, digits, \"_\" and \"-\"", [](std::string_view text) {
                               return consistsOf(text, ConfigurationValues::kSdkKeyLength, kKeyCharacters);
                           }};
// Case matters: "00000000000000ab" passes and "00000000000000AB" does not. Device ids take the
// opposite case.
constexpr TextForm kUnitId{"16 lower-case hexadecimal digits, or empty", [](std::string_view text) {
                               return text.empty() || consistsOf(text, 16, "0123456789abcdef");
                           }};
constexpr TextForm kDeviceId{"32 upper-case hexadecimal digits",
                             [](std::string_view text) { return consistsOf(text, 32, "0123456789ABCDEF"); }};
constexpr TextForm kName{"a text that is not empty", [](std::string_view text) { return !text.empty(); }};
constexpr TextForm kWebAddress{"an http or https address, or empty", [](std::string_view text) {
                                   return text.empty() || Links::isWebAddress(text);
                               }};
constexpr TextForm kSourceAddress{"an http, https or file address, or empty", [](std::string_view text) {
                                      return kWebAddress.accepts(text) || text.starts_with("file://");
                                  }};

// Ties a key in the file to the member it sets. A new text setting needs a row in kTextKeys and no
// change in readKey.
struct TextKey {
    std::string_view name;
    std::string ConfigurationValues::*field;
    TextForm form;
};

constexpr TextKey kTextKeys[] = {
    {"sdkKey", &ConfigurationValues::sdkKey, kSdkKey},
    {"interstitialUnitId", &ConfigurationValues::interstitialUnitId, kUnitId},
    {"rewardedUnitId", &ConfigurationValues::rewardedUnitId, kUnitId},
    {"bannerUnitId", &ConfigurationValues::bannerUnitId, kUnitId},
    {"mrecUnitId", &ConfigurationValues::mrecUnitId, kUnitId},
    {"testDeviceId", &ConfigurationValues::testDeviceId, kDeviceId},
    {"packageName", &ConfigurationValues::packageName, kName},
    {"storeAddress", &ConfigurationValues::storeAddress, kWebAddress},
    {"developerPageAddress", &ConfigurationValues::developerPageAddress, kWebAddress},
    {"remoteValuesAddress", &ConfigurationValues::remoteValuesAddress, kSourceAddress},
};

const std::map<std::string, Failure> kFailures = {
    {"adStart", Failure::AdStart},
    {"adLoad", Failure::AdLoad},
    {"adDisplay", Failure::AdDisplay},
    {"consentStart", Failure::ConsentStart},
    {"consentUpdate", Failure::ConsentUpdate},
    {"consentLoad", Failure::ConsentLoad},
    {"consentShow", Failure::ConsentShow},
};

// The key goes into the message unescaped, so callers pass only names already matched against the
// known ones.
void require(bool holds, std::string_view key, std::string_view expected) {
    if (!holds) throw SetupError(fmt::format("\"{}\" must be {}", key, expected));
}

// The parser's own message quotes the text that it stumbled over, which may be the SDK key. A key is the
// operator's text too, and could hold a line break or a terminal's command.
Json readObject(const std::string& file) {
    const RegularFile read = RegularFile::read(file);
    if (!read.content) throw SetupError(fmt::format("the file cannot be read: {}", read.fault));
    const std::string& text = *read.content;

    std::string lastKey;
    const auto noteKey = [&](int, Json::parse_event_t event, Json& parsed) {
        // Runs for nested keys too. After a syntax error lastKey holds the last key read: for
        // {"debugKeys": tru} that is debugKeys.
        if (event == Json::parse_event_t::key) lastKey = parsed;
        return true;
    };
    // The false makes a syntax error yield a discarded value instead of an exception.
    Json document = Json::parse(text, noteKey, false);
    if (document.is_object()) return document;
    // Valid JSON of another kind, such as [1], ends here, and so does text that breaks before its
    // first key, such as an empty file.
    if (!document.is_discarded() || lastKey.empty()) throw SetupError("the file must hold one JSON object");
    throw SetupError(fmt::format("the JSON is broken at or after \"{}\"", Log::escaped(lastKey)));
}

std::set<Failure> readFailures(std::string_view key, const Json& names) {
    constexpr std::string_view kExpected = "a list of known failure names";
    require(names.is_array(), key, kExpected);
    std::set<Failure> failures;
    for (const Json& name : names) {
        // The type test has to come first: looking up a number would throw the JSON library's own
        // exception, which read does not catch.
        require(name.is_string() && kFailures.contains(name), key, kExpected);
        // A name listed twice counts once, and an empty list gives an empty set.
        failures.insert(kFailures.at(name));
    }
    return failures;
}

void readKey(ConfigurationValues& settings, const std::string& key, const Json& value) {
    if (const auto* text = std::ranges::find(kTextKeys, key, &TextKey::name); text != std::end(kTextKeys)) {
        require(value.is_string() && text->form.accepts(value.get<std::string>()), key,
                text->form.description);
        settings.*text->field = value;
    } else if (key == "remoteValuesTimeout") {
        // The range is tested on the JSON number, before it becomes an int, so 4294967297 is
        // refused rather than cut down to 1. 4000.0 fails as well, being no integer to the parser.
        require(value.is_number_integer() && value >= 1 && value <= kLongestTimeout, key,
                fmt::format("a whole number of milliseconds from 1 to {}", kLongestTimeout));
        settings.remoteValuesTimeout = value;
    } else if (key == "debugKeys") {
        require(value.is_boolean(), key, "true or false");
        settings.debugKeys = value;
    } else if (key == "simulatedFailures") {
        settings.simulatedFailures = readFailures(key, value);
    } else {
        throw SetupError(fmt::format("\"{}\" is not a known key", Log::escaped(key)));
    }
}

} // namespace

ConfigurationValues ConfigurationValues::read(const std::string& file) {
    ConfigurationValues values;
    try {
        const Json document = readObject(file);
        // The object keeps its keys sorted, so of several faulty settings the first by name is
        // reported, not the first in the file.
        for (const auto& [key, value] : document.items()) readKey(values, key, value);
    } catch (const SetupError& error) {
        throw SetupError(fmt::format("{}: {}", Log::escaped(file), error.what()));
    }
    return values;
}

} // namespace drovana
