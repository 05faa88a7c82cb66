#pragma once

#include "core/DataHandler.h"
#include "core/SceneNames.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace drovana {

// The game as soon as the hub exists, before any screen has touched the player's data.
class HubTest : public GameTest {
protected:
    HubTest() { driver.enterScene(scenes::kServices); }

    void restart() {
        driver.restart();
        driver.enterScene(scenes::kServices);
    }

    static DataHandler& hub() { return *DataHandler::instance; }
};

} // namespace drovana
