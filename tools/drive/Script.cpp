/*
 * Reads commands line by line, looks up the first word in a table and hands the rest of the line
 * to the function found there. These functions share one signature, take their arguments from the
 * words in order and return the answer as JSON. A bad command throws, and the loop turns that into
 * an error answer and goes on with the next line.
 */
#include "drive/Script.h"

#include <istream>
#include <map>
#include <ostream>

#include "drive/Report.h"
#include "drive/Words.h"
#include "platform/Preferences.h"
#include "platform/WallClock.h"

namespace drovana {
namespace {

const Json kDone = Json::object();

// An unknown word throws, so callers can use the result unchecked. It serves for command names as
// well as for arguments.
template <class Value>
Value oneOf(const std::map<std::string, Value>& choices, const std::string& word) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw BadCommand("unknown word: " + word);
    return found->second;
}

// For the final argument of a command: the end of the line is checked before the caller acts on
// the number.
template <class Number>
Number lastNumber(Words& words) {
    const auto value = words.number<Number>();
    words.expectEnd();
    return value;
}

vec2 lastPoint(Words& words) {
    // Words are consumed as they are read, so x has to be taken before y.
    const auto x = words.number<float>();
    return {x, lastNumber<float>(words)};
}

Json step(Driver& driver, Words& words) {
    const int ticks = lastNumber<int>(words);
    if (ticks < 0) throw BadCommand("time does not go backwards");
    driver.step(ticks);
    return reportState(driver);
}

Json ui(Driver& driver, Words& words) {
    words.expectEnd();
    return reportInterface(driver);
}

Json touch(Driver& driver, Words& words) {
    using Phase = Touch::Phase;
    const int finger = words.number<int>();
    const auto phase =
        oneOf<Phase>({{"down", Phase::Down}, {"move", Phase::Move}, {"up", Phase::Up}}, words.word());
    driver.touch({finger, phase, lastPoint(words)});
    return kDone;
}

Json stick(Driver& driver, Words& words) {
    driver.stick(lastPoint(words));
    return kDone;
}

// A key's name may have blanks in it, as "Left Shift" does.
Json key(Driver& driver, Words& words) {
    std::string name = words.word();
    // The latest word is held back, because the final one is the up or down. For "Left Shift down"
    // the name starts as Left with Shift held back; the loop then appends Shift and holds back
    // down.
    std::string last = words.word();
    while (!words.atEnd()) name += " " + std::exchange(last, words.word());

    const std::optional<Key> named = keyNamed(name);
    if (!named) throw BadCommand("unknown key: " + name);
    driver.key(*named, oneOf<bool>({{"down", true}, {"up", false}}, last));
    return kDone;
}

Json readPreference(const std::string& name) {
    const Preferences::Value* value = Preferences::find(name);
    if (!value) return nullptr;
    // Floats take the route through toJson for its short decimals and its null for values that are
    // not finite. The other types convert directly.
    if (const auto* real = std::get_if<float>(value)) return toJson(*real);
    return std::visit([](const auto& held) { return Json(held); }, *value);
}

Json pref(Driver& /*driver*/, Words& words) {
    const std::string name = words.word();
    // A name alone asks for the value; a type and a value after it set one.
    if (words.atEnd()) return {{"value", readPreference(name)}};

    const std::string type = words.word();
    if (type == "int") {
        Preferences::setInt(name, lastNumber<int>(words));
    } else if (type == "float") {
        Preferences::setFloat(name, lastNumber<float>(words));
    } else if (type == "string") {
        // The string is the rest of the line rather than a single word, so it may contain blanks.
        Preferences::setString(name, words.rest());
    } else {
        throw BadCommand("unknown type: " + type);
    }
    return kDone;
}

Json clock(Driver& /*driver*/, Words& words) {
    WallClock::advance(lastNumber<double>(words));
    return kDone;
}

Json templates(Driver& /*driver*/, Words& words) {
    words.expectEnd();
    Json names = Json::array();
    for (const Catalog::Template& entry : World::current().catalog().templates()) {
        if (entry.isScreen()) names.push_back(entry.name);
    }
    return {{"templates", names}};
}

Json open(Driver& driver, Words& words) {
    const std::string name = words.rest();
    if (!driver.open(name)) throw BadCommand("unknown screen: " + name);
    return kDone;
}

Json scene(Driver& driver, Words& words) {
    const std::string name = words.rest();
    // The name is checked first, so an unknown scene is answered with an error and the current one
    // stays.
    if (World::current().catalog().indexOfScene(name) < 0) throw BadCommand("unknown scene: " + name);
    driver.enterScene(name);
    return kDone;
}

Json tap(Driver& driver, Words& words) {
    const std::string button = words.rest();
    if (button.empty() || !driver.tap(button)) throw BadCommand("no such button can be pressed: " + button);
    return kDone;
}

Json picture(Driver& driver, Words& words) {
    driver.picture(words.rest());
    return kDone;
}

using Command = Json (*)(Driver&, Words&);

const std::map<std::string, Command> kCommands = {
    {"step", step},   {"ui", ui},       {"touch", touch},     {"stick", stick},         {"key", key},
    {"pref", pref},   {"clock", clock}, {"picture", picture}, {"templates", templates}, {"open", open},
    {"scene", scene}, {"tap", tap},
};

} // namespace

void runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    bool quits = false;
    for (std::string line; !quits && std::getline(commands, line);) {
        // This stands as the answer to "quit" too, which gets its line before the loop ends.
        Json answer = kDone;
        try {
            Words words(line);
            const std::string name = words.word();
            // With more words after it, "quit" is looked up in the table like any other name, and
            // fails there as unknown.
            quits = name == "quit" && words.atEnd();
            if (!quits) answer = oneOf(kCommands, name)(driver, words);
        } catch (const SetupError&) {
            // A setup error ends the whole script, unlike the runtime errors below, which cost
            // only their own line.
            throw;
        } catch (const std::runtime_error& error) {
            answer = {{"error", error.what()}};
        }
        // An indent of -1 keeps the answer on one line, and invalid UTF-8 is replaced instead of
        // throwing. The flush lets a partner that waits for this answer send its next command.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
    }
}

} // namespace drovana
