#include "content/Templates.h"

namespace drovana {

void addTemplates([[maybe_unused]] Catalog& catalog) {
    // Effects and cut-scenes

    // Dialogs

    // Front end

    // In and after a match

    // Competitions

    // Training and shooting

    // Ads and services
}

} // namespace drovana
