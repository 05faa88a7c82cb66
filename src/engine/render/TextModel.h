#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace drovana {

// Shows a line of text in the title font, centred in its node's xy plane. It reads from the -z side.
class TextModel : public Drawable {
public:
    std::string text;
    Color color;
    float height = 1; // of a capital, in world units
    int layer = 0;    // as a material's

    void draw(DrawList& list) const override;

private:
    // Made when the text is first drawn, so that a game that draws nothing opens no font.
    mutable TexturePtr lettering;
    mutable std::string letteredText;
};

} // namespace drovana
