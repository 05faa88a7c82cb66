#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace drovana {

class Node;

// Names an object template of the catalog.
using TemplateName = std::string;

// Everything that the world can build by name. The content fills it before the game starts.
class Catalog {
public:
    struct Scene {
        std::string name;
        std::function<void()> build;
    };

    struct Template {
        TemplateName name;
        std::function<void(Node& root)> build;

        // For a screen, the scene that it belongs in and what must be set up for it to open there on its
        // own, as tools and tests do. Both are empty for other objects.
        std::string homeScene;
        std::function<void()> prepareSample;

        bool isScreen() const { return !homeScene.empty(); }
    };

    // The order of the calls is the build order.
    void addScene(std::string name, std::function<void()> build);
    void addObject(TemplateName name, std::function<void(Node& root)> build);
    void addScreen(Template screen);

    const std::vector<Scene>& scenes() const { return allScenes; }
    const std::vector<Template>& templates() const { return allTemplates; }

    // The build index, or -1.
    int indexOfScene(std::string_view name) const;
    const Template* findTemplate(std::string_view name) const;

private:
    std::vector<Scene> allScenes;
    std::vector<Template> allTemplates;
};

} // namespace drovana
