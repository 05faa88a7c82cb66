/*
 * Feeds text commands to the script runner through in-memory streams and compares the answers, one
 * line of JSON for each command that is carried out.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "drive/Script.h"
#include "support/GameTest.h"

namespace drovana {
namespace {

using testing::StartsWith;

class Script : public GameTest {
protected:
    std::string answersTo(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream output;
        runScript(driver, input, output);
        return output.str();
    }
};

TEST_F(Script, ABadCommandAnswersAnErrorAndChangesNothing) {
    // The answers to these two harmless commands serve as a snapshot, taken again after the bad
    // commands to show that neither the game nor K has changed.
    const std::string before = answersTo("step 0\npref K");
    for (const char* command :
         {" ", "dance", "step", "step -1", "step 1.5", "step 1 2", "touch 0 hover 1 1", "touch 0 down nan 1",
          "stick 1", "key Nonesuch down", "key Z sideways", "pref K int 1x", "pref K long 1", "open Nowhere",
          "picture /no/such/folder/a.png", "quit now", "\xff"}) {
        EXPECT_THAT(answersTo(command), StartsWith(R"({"error":)")) << command;
    }
    EXPECT_EQ(answersTo("step 0\npref K"), before);
}

TEST_F(Script, PreferencesKeepTheirTypesAndOutliveAQuit) {
    // Five commands give four answers, because reading stops at quit. Late is therefore never
    // stored and reads as null after the restart.
    EXPECT_EQ(answersTo("pref I int -3\npref F float 0.1\npref S string South Africa\nquit\npref Late int 1"),
              "{}\n{}\n{}\n{}\n");
    driver.restart();
    EXPECT_EQ(answersTo("pref I\npref F\npref S\npref Late"),
              "{\"value\":-3}\n{\"value\":0.1}\n{\"value\":\"South Africa\"}\n{\"value\":null}\n");
}

} // namespace
} // namespace drovana
