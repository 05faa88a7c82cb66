/*
 * Runs a scripted game tick by tick and feeds it touches and keys through Input, as a device
 * would. Nearly everything rests on step, which moves the game on, and stepUntil, which repeats it
 * until a condition holds. Taps look a button up among those surveyed on the screen and then step,
 * so that the game sees each phase. All that belongs to one start of the program sits in Run,
 * which restart replaces, while the options outlive it.
 */
#include "drive/Driver.h"

#include <algorithm>

#include "core/SceneNames.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace drovana {
namespace {

// Clear of the fingers that a script numbers itself.
constexpr int kStickFinger = -100;
// Differs from the stick's finger, so a script can tap while it holds the stick.
constexpr int kTapFinger = -101;

constexpr std::string_view kHeaderBar = "Menu_Header";

bool isDown(int finger) {
    return std::ranges::any_of(Input::fingers(),
                               [finger](const Touch& touch) { return touch.finger == finger; });
}

// The name alone is not enough: nodes may still be waiting for their start.
bool hasArrivedIn(std::string_view scene) {
    return sceneName() == scene && !World::current().hasPendingStarts();
}

// All but the header bar, which lives beside the screens.
void closeScreens() {
    for (const auto& node : World::current().nodes()) {
        const Catalog::Template* source = World::current().catalog().findTemplate(node->templateName());
        if (source && source->isScreen() && source->name != kHeaderBar && !node->parent()) node->destroy();
    }
}

// The context comes before the renderer, so that it exists when the renderer is made and still
// does when it is destroyed.
struct Studio {
    explicit Studio(ivec2 size) : size(size), context(size) {}

    ivec2 size;
    OffscreenContext context;
    Renderer renderer;
};

} // namespace

struct Driver::Run {
    explicit Run(const Options& options)
        : game({.dataFolder = options.dataFolder,
                .configuration = options.configuration,
                .engine = {.seed = options.seed, .screenSize = options.size},
                .scripted = true}) {}

    Game game;
    std::optional<Studio> studio;
    std::int64_t ticks = 0;
    bool holdsStick = false;
};

// The parameter has been moved from by the time Run is made, hence the member, which is declared
// before run and so is ready.
Driver::Driver(Options options) : options(std::move(options)), run(std::make_unique<Run>(this->options)) {}

Driver::~Driver() = default;

void Driver::step(int ticks) {
    for (int i = 0; i < ticks; ++i) run->game.tick();
    run->ticks += ticks;
}

std::int64_t Driver::ticks() const {
    return run->ticks;
}

bool Driver::stepUntil(const std::function<bool()>& condition, float realSeconds) {
    // The limit is counted in ticks, not by the clock, so a slow machine gets no fewer of them.
    const std::int64_t deadline = ticks() + std::lround(realSeconds * Time::kTicksPerSecond);
    while (!condition()) {
        if (ticks() >= deadline) return false;
        step();
    }
    return true;
}

void Driver::touch(const Touch& touch) {
    Input::current().report(touch);
}

void Driver::key(Key key, bool down) {
    Input::current().report(key, down);
}

// Keeps one finger on the stick across calls: it goes down on the first deflection, moves on later
// ones, and is cancelled when the deflection is zero or the stick has gone.
bool Driver::stick(vec2 deflection) {
    const std::optional<SurveyedStick> stick = surveyStick();

    // A stick that was hidden has let go of its finger, which must come down again.
    const bool wasLetGo = isDown(kStickFinger) && Input::axes() == vec2(0);
    if (run->holdsStick && (!stick || wasLetGo || deflection == vec2(0))) {
        touch({kStickFinger, Touch::Phase::Cancel});
        run->holdsStick = false;
    }
    if (!stick || deflection == vec2(0)) return stick.has_value();

    if (!std::exchange(run->holdsStick, true)) touch({kStickFinger, Touch::Phase::Down, stick->centre});
    // Screen y grows downwards, so up is subtracted: with the centre at (200, 500) and a travel of
    // 80, a deflection of (0, 1) touches (200, 420).
    touch({kStickFinger, Touch::Phase::Move,
           stick->centre + vec2(deflection.x, -deflection.y) * stick->travel});
    return true;
}

bool Driver::isOpen(std::string_view screen) const {
    const std::vector<std::string> open = screens();
    return std::ranges::find(open, screen) != open.end();
}

std::optional<SurveyedButton> Driver::findButton(std::string_view actionNameOrLabel) const {
    const std::vector<SurveyedButton> all = buttons();
    // An action that matches anywhere wins over a name, and a name over a label, even if the other
    // button lies on top. Searching backwards finds the topmost within one field.
    for (const auto field : {&SurveyedButton::action, &SurveyedButton::name, &SurveyedButton::label}) {
        const auto found = std::ranges::find(all.rbegin(), all.rend(), actionNameOrLabel, field);
        if (found != all.rend()) return *found;
    }
    return std::nullopt;
}

bool Driver::tap(std::string_view actionNameOrLabel) {
    const std::optional<SurveyedButton> button = findButton(actionNameOrLabel);
    if (!button) return false;
    for (const auto phase : {Touch::Phase::Down, Touch::Phase::Up}) {
        // Both phases use the place found before the press, even if the button moves or goes in
        // between.
        touch({kTapFinger, phase, button->rect.centre()});
        step();
    }
    return true;
}

void Driver::passStartUp() {
    stepUntil([this] {
        // The condition itself presses the button, and so is tried again after each tick until the
        // scene changes.
        if (sceneName() == scenes::kConsent) tap("acceptConsent");
        return sceneName() != scenes::kConsent && sceneName() != scenes::kServices;
    });
    step();
}

void Driver::enterScene(std::string_view name) {
    if (name != scenes::kConsent && name != scenes::kServices) passStartUp();

    // No scene loads behind a full-screen ad.
    stepUntil([this] {
        // The tap steps the game, so the world may have resumed by the time it returns and is
        // asked again.
        return !World::current().isSuspended() || (tap("closeAd") && !World::current().isSuspended());
    });
    Time::setScale(1);
    loadScene(name);
    step();
    stepUntil([name] { return hasArrivedIn(name); }, 1);
}

bool Driver::open(std::string_view screen) {
    const Catalog::Template* source = World::current().catalog().findTemplate(screen);
    if (!source || !source->isScreen()) return false;

    enterScene(source->homeScene);
    closeScreens();
    step();
    // Must come before the screen is made, so that it starts with the sample state.
    if (source->prepareSample) source->prepareSample();
    // closeScreens spares the header bar, which would otherwise be there twice.
    if (screen != kHeaderBar || !isOpen(kHeaderBar)) instantiate(screen);
    step(); // as a player sees it, started
    return true;
}

void Driver::resize(ivec2 size) {
    options.size = size;
    Input::current().resize(size);
}

void Driver::picture(const std::filesystem::path& file) {
    // Made at the first picture, so runs without pictures need no drawing context, and made anew
    // when the size has changed.
    if (!run->studio || run->studio->size != options.size) run->studio.emplace(options.size);
    run->studio->renderer.draw(options.size);
    run->studio->context.capture().save(file);
}

void Driver::restart(const std::function<void()>& whileClosed) {
    // The old game must be gone before whileClosed runs, so that the callback can change the data
    // folder with no game using it.
    run.reset();
    if (whileClosed) whileClosed();
    run = std::make_unique<Run>(options);
}

} // namespace drovana
