/*
 * Stores scenes and templates in the order in which they are added and finds them by a linear
 * search for the name.
 */
#include "engine/scene/Catalog.h"

#include <algorithm>

#include "platform/Fatal.h"

namespace drovana {

void Catalog::addScene(std::string name, std::function<void()> build) {
    allScenes.push_back({std::move(name), std::move(build)});
}

// Leaves homeScene empty, which is what marks the template as no screen, and shares the check for
// duplicate names.
void Catalog::addObject(TemplateName name, std::function<void(Node&)> build) {
    addScreen({.name = std::move(name), .build = std::move(build)});
}

void Catalog::addScreen(Template screen) {
    if (findTemplate(screen.name)) fatal("two templates share a name");
    allTemplates.push_back(std::move(screen));
}

int Catalog::indexOfScene(std::string_view name) const {
    const auto found = std::ranges::find(allScenes, name, &Scene::name);
    return found == allScenes.end() ? -1 : static_cast<int>(found - allScenes.begin());
}

// The pointer leads into the vector, so adding another template may invalidate it.
const Catalog::Template* Catalog::findTemplate(std::string_view name) const {
    const auto found = std::ranges::find(allTemplates, name, &Template::name);
    return found == allTemplates.end() ? nullptr : &*found;
}

} // namespace drovana
