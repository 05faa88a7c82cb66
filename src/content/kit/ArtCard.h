#pragma once

#include <string>

#include "content/kit/Builder.h"

namespace drovana {

// A large button for a mode or a region: an illustration in a burst of colour, above a title and a note.
class ArtCard : public Builder {
public:
    ArtCard(Builder parent, Color color, std::string title, std::string note, Action action);

    // Shows the picture of that name as the illustration.
    const ArtCard& showing(std::string_view picture) const;

    Builder art;   // a stack that takes the spare height
    Builder words; // a column on a dark band, which more parts may join
    Builder titleText;
};

} // namespace drovana
