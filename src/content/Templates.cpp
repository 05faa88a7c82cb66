#include "content/Templates.h"

#include "content/arena/Effects.h"
#include "content/screens/dialogs/Dialogs.h"
#include "content/screens/match/MatchMenus.h"

namespace drovana {

void addTemplates(Catalog& catalog) {
    // Effects and cut-scenes
    addEffectTemplates(catalog);

    // Dialogs
    addDialogs(catalog);

    // Front end

    // In and after a match
    addMatchMenus(catalog);

    // Competitions

    // Training and shooting

    // Ads and services
}

} // namespace drovana
