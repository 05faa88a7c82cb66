#pragma once

#include "drive/TempFolder.h"
#include "drive/monkey/Whims.h"

namespace drovana {

// The data folder that the monkey plays on, and what befalls it whenever the game is closed.
class MonkeyFolder {
public:
    enum class Kind {
        Empty,    // a new player's
        Rich,     // past the lessons, with coins for everything
        Damaged,  // rich, and then its files and values are spoilt before every start
        ReadOnly, // mostly rich, and no write succeeds
    };

    MonkeyFolder(Kind kind, std::uint64_t seed);
    ~MonkeyFolder();

    const std::filesystem::path& path() const { return folder.path(); }

    // Only while the game is closed.
    void prepareForStart();

private:
    Kind kind;
    Whims whims;
    TempFolder folder;
};

} // namespace drovana
