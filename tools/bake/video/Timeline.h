#pragma once

#include "Text.h"

namespace drovana::bake {

// Named numbers that change with time, read from the notation that art/README.md describes.
class Timeline {
public:
    explicit Timeline(std::string_view text);

    // The moment of the last key, in seconds.
    double length() const;

    Row valuesAt(double seconds) const;

private:
    struct Key {
        double time = 0;
        double value = 0;
        std::string ease; // of the way here from the key before
    };

    static double valueAt(const std::vector<Key>& keys, double seconds);

    std::map<std::string, std::vector<Key>> tracks;
};

} // namespace drovana::bake
