#pragma once

#include <string>
#include <vector>

namespace drovana::bake {

// A piece of music, read from the notation that art/README.md describes.
struct Score {
    struct Note {
        double start = 0;  // seconds
        double length = 0; // seconds
        int key = 0;       // 60 is middle C
        int velocity = 0;  // 1 to 127
    };

    struct Voice {
        enum class Kind { Program, Drum, Synth };

        std::string name;
        Kind kind = Kind::Program;
        std::string sound; // a General MIDI program or drum key, or the name of a synthesised sound
        float level = 0;   // decibels
        float pan = 0;
        float reverb = 0;
        std::vector<Note> notes;
    };

    std::vector<Voice> voices;
    double length = 0; // seconds
    bool loops = false;

    // Throws at the first mistake, quoting its line.
    static Score parse(std::string_view text);
};

} // namespace drovana::bake
