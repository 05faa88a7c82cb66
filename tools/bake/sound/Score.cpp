/*
 * Reads a score line by line and turns its sections of bars into timed notes on each voice. Bars
 * are kept as events counted in steps, sixteen to a bar; the "loop" or "once" line walks the
 * sections in the order it names and converts steps to seconds with the tempo and swing read so
 * far. Lines therefore depend on earlier ones: a voice or chord must be defined before the bars
 * that use it, and a section before it is copied or played.
 */
#include "sound/Score.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/core.h>

#include "Text.h"

namespace drovana::bake {
namespace {

constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
constexpr int kAccent = 122;
constexpr int kNormal = 100;
constexpr int kGhost = 62;
constexpr double kHeld = 0.9; // of a note's last step, so that repeated notes stay apart

using Words = std::vector<std::string>;

// Keys that sound together for some steps; none for a rest.
struct Event {
    std::vector<int> keys;
    int steps = 1;
    int velocity = kNormal;
};

using Bar = std::vector<Event>;

struct Section {
    int barCount = 0;
    std::map<std::string, std::vector<Bar>> bars; // by voice; a shorter line repeats
};

Words wordsOf(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// "C4" is middle C; "F#3" and "Bb2" have accidentals.
int keyOf(const std::string& note) {
    // A letter's position is its distance from C in semitones, with dots for the black keys: F is
    // at 5 and B at 11. So "C4" gives 12 * 5 + 0 = 60, and "Bb2" gives 12 * 3 + 11 - 1 = 46.
    constexpr std::string_view kLetters = "C.D.EF.G.A.B";
    const std::size_t semitone = kLetters.find(note.at(0));
    const int accidental = (note.at(1) == '#') - (note.at(1) == 'b');
    const std::string octave = note.substr(accidental == 0 ? 1 : 2);
    if (semitone == std::string_view::npos || octave.size() != 1)
        throw std::runtime_error(note + " is not a note");
    return 12 * (std::stoi(octave) + 1) + static_cast<int>(semitone) + accidental;
}

// Each mark is one step and a dot is a rest. Other characters, such as spaces, are skipped and
// take no time, so they may group the marks.
Bar parseHits(const std::string& text, int key) {
    const std::map<char, int> velocities{{'X', kAccent}, {'x', kNormal}, {'o', kGhost}};
    Bar bar;
    for (const char mark : text) {
        if (mark == '.') bar.emplace_back();
        if (velocities.contains(mark)) bar.push_back({.keys = {key}, .velocity = velocities.at(mark)});
    }
    return bar;
}

// Carries the current section and the last voice from one line to the next, and collects the
// result in `score`.
class Parser {
public:
    Score score;

    // The line must hold at least one word, as front() needs one. Keywords are tested before voice
    // names, so a voice that shares a keyword's name cannot be given bars.
    void readLine(const std::string& line) {
        const Words words = wordsOf(line);
        const std::string& keyword = words.front();
        const Words rest(words.begin() + 1, words.end());
        if (keyword == "tempo") {
            // A tempo of 120 gives 60 / 120 / 4 = 0.125 seconds, the same as the default.
            stepLength = 60 / std::stod(rest.at(0)) / kStepsPerBeat;
        } else if (keyword == "swing") {
            swing = std::stod(rest.at(0));
        } else if (keyword == "voice") {
            addVoice(rest);
        } else if (keyword == "chord") {
            addChord(rest);
        } else if (keyword == "section") {
            beginSection(rest);
        } else if (keyword == "loop" || keyword == "once") {
            score.loops = keyword == "loop";
            perform(rest);
        } else {
            // Removes the name by its length alone, which relies on the line starting with it,
            // without indentation.
            addBars(voiceNamed(keyword), line.substr(keyword.size()));
        }
    }

private:
    void addVoice(const Words& words) {
        using enum Score::Voice::Kind;
        const std::map<std::string, Score::Voice::Kind> kinds{
            {"program", Program}, {"drum", Drum}, {"synth", Synth}};
        // Finds a name and reads the word after it, or gives 0 if the name is absent. The search
        // stops short of the last word, so there is a word to read after any match.
        const auto setting = [&](const char* name) {
            const auto at = std::find(words.begin(), words.end() - 1, name);
            return at == words.end() - 1 ? 0 : std::stof(*(at + 1));
        };
        score.voices.push_back({words.at(0), kinds.at(words.at(1)), words.at(2), setting("level"),
                                setting("pan"), setting("reverb")});
    }

    void addChord(const Words& words) {
        std::vector<int>& keys = chords[words.at(0)];
        std::transform(words.begin() + 1, words.end(), std::back_inserter(keys), keyOf);
    }

    void beginSection(const Words& words) {
        section = &sections[words.at(0)];
        // Copying comes before the bar count is set, since the copy brings the other section's
        // count with it. The pointer stays valid as sections are added, because a map does not
        // move its elements.
        if (words.size() > 2) *section = sectionNamed(words.at(3));
        section->barCount = std::stoi(words.at(1));
        // Makes the first line of any voice replace copied bars, even if the same voice ended the
        // section before.
        lastVoice.clear();
    }

    // A voice's first line replaces what the section took over from another; its next lines continue it.
    void addBars(const Score::Voice& voice, const std::string& text) {
        if (!section) throw std::runtime_error("bars belong in a section");
        std::vector<Bar>& bars = section->bars[voice.name];
        if (voice.name != lastVoice) bars.clear();
        lastVoice = voice.name;

        for (const std::string& barText : split(text, '|')) {
            const Bar& bar = bars.emplace_back(parseBar(voice, barText));
            // Every bar must fill 16 steps, or the voice would drift from the others: "C4:4 .:12"
            // passes, "C4:4 .:8" does not.
            int steps = 0;
            for (const Event& event : bar) steps += event.steps;
            if (steps != kStepsPerBar)
                throw std::runtime_error(fmt::format("\"{}\" has {} steps", barText, steps));
        }
    }

    Bar parseBar(const Score::Voice& voice, const std::string& text) const {
        if (text == "-") return {Event{.steps = kStepsPerBar}};
        // The key is a placeholder, since synthesised voices are played from their sound's name.
        if (voice.kind == Score::Voice::Kind::Synth) return parseHits(text, 0);
        if (voice.kind == Score::Voice::Kind::Drum) return parseHits(text, std::stoi(voice.sound));

        Bar bar;
        for (const std::string& word : wordsOf(text)) bar.push_back(parseEvent(word));
        return bar;
    }

    // "C4+E4:4" gives keys 60 and 64 for 4 steps, and a word without a colon lasts 1 step. Chords
    // are looked up first, so a chord's name wins over a note spelt the same.
    Event parseEvent(const std::string& word) const {
        const Words parts = split(word, ':');
        Event event{.steps = parts.size() > 1 ? std::stoi(parts[1]) : 1};
        if (chords.contains(parts[0])) {
            event.keys = chords.at(parts[0]);
        } else if (parts[0] != ".") {
            for (const std::string& note : split(parts[0], '+')) event.keys.push_back(keyOf(note));
        }
        return event;
    }

    void perform(const Words& order) {
        int firstBar = 0;
        for (const std::string& name : order) {
            const Section& played = sectionNamed(name);
            for (const auto& [voice, bars] : played.bars) {
                for (int i = 0; i < played.barCount; ++i) {
                    // A line shorter than the section starts over: 2 bars in a section of 8 are
                    // played four times. Bars beyond the section's count are not played.
                    performBar(voiceNamed(voice), bars[i % bars.size()], (firstBar + i) * kStepsPerBar);
                }
            }
            firstBar += played.barCount;
        }
        // The end falls on an even step, so swing does not move it.
        score.length = timeOf(firstBar * kStepsPerBar);
    }

    void performBar(Score::Voice& voice, const Bar& bar, int step) const {
        for (const Event& event : bar) {
            // The difference of two times takes swing into account at both ends. At 0.125 seconds
            // a step without swing, a note of 4 steps lasts 0.5 - 0.0125 = 0.4875 seconds.
            const double length = timeOf(step + event.steps) - timeOf(step) - (1 - kHeld) * stepLength;
            for (const int key : event.keys)
                voice.notes.push_back({timeOf(step), length, key, event.velocity});
            step += event.steps;
        }
    }

    // Only odd steps are delayed: with a swing of 0.2, step 3 comes at 3.2 steps and step 4 stays
    // in place.
    double timeOf(int step) const { return (step + (step % 2) * swing) * stepLength; }

    Score::Voice& voiceNamed(const std::string& name) {
        const auto voice = std::ranges::find(score.voices, name, &Score::Voice::name);
        if (voice == score.voices.end()) throw std::runtime_error("there is no voice " + name);
        return *voice;
    }

    const Section& sectionNamed(const std::string& name) const {
        if (!sections.contains(name)) throw std::runtime_error("there is no section " + name);
        return sections.at(name);
    }

    double stepLength = 0.125; // seconds
    double swing = 0;          // how late every second step comes, in steps
    std::map<std::string, std::vector<int>> chords;
    std::map<std::string, Section> sections;
    Section* section = nullptr;
    std::string lastVoice;
};

} // namespace

Score Score::parse(std::string_view text) {
    Parser parser;
    for (const std::string& line : contentLines(text)) {
        try {
            parser.readLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}, in the line: {}", error.what(), line));
        }
    }
    // Only performing the sections sets the length, so 0 means that nothing was played.
    if (parser.score.length <= 0) throw std::runtime_error("a score ends with a \"loop\" or \"once\" line");
    return parser.score;
}

} // namespace drovana::bake
