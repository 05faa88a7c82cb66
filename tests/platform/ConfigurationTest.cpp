/*
 * Checks how the configuration file is read, refused and used. Most of the cases write a short
 * text to a temporary file and look at the message of the error that reading it throws. One runs
 * the whole program on a bad file, and the last takes the example from the documentation through
 * to the addresses that the store links open.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "drive/Process.h"
#include "drive/TempFolder.h"
#include "platform/services/Configuration.h"
#include "platform/services/Links.h"

namespace drovana {
namespace {

using testing::HasSubstr;
using testing::Not;

class ConfigurationFile : public testing::Test {
protected:
    // Each call replaces the text of the same file, so its path is good for one case at a time.
    std::string fileWith(const std::string& text) const {
        const std::string file = folder.path() / "config.json";
        std::ofstream(file) << text;
        return file;
    }

    static std::string complaintAbout(const std::string& file) {
        try {
            ConfigurationValues::read(file);
        } catch (const SetupError& error) {
            return error.what();
        }
        // This word holds none of the expected key names, so a fault that is accepted fails the
        // test.
        return "none";
    }

    TempFolder folder;
};

// Wherever a value can hold free text, it carries the word SECRET, which must not turn up in the
// message. This holds for broken JSON too, where a parser's own message might quote the text. A
// key in the wrong case counts as a fault and is not passed over.
TEST_F(ConfigurationFile, AFaultIsNamedByItsKeyAndNeverByItsValue) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sdkKey": "SECRET"})", "sdkKey"},
        {R"({"sdkKey": "SECRET)", "sdkKey"},
        {R"({"bannerUnitId": "0123456789ABCDEF"})", "bannerUnitId"},
        {R"({"packageName": 7})", "packageName"},
        {R"({"storeAddress": "file:///SECRET"})", "storeAddress"},
        {R"({"developerPageAddress": "https://a.example/ --SECRET"})", "developerPageAddress"},
        {R"({"remoteValuesAddress": "ftp://SECRET"})", "remoteValuesAddress"},
        {R"({"remoteValuesTimeout": 0})", "remoteValuesTimeout"},
        {R"({"debugKeys": "yes"})", "debugKeys"},
        {R"({"simulatedFailures": ["SECRET"]})", "simulatedFailures"},
        {R"({"sdkkey": "SECRET"})", "sdkkey"},
        {"[]", "one JSON object"},
    };
    for (const auto& [text, named] : cases) {
        EXPECT_THAT(complaintAbout(fileWith(text)), AllOf(HasSubstr(named), Not(HasSubstr("SECRET"))))
            << text;
    }
    EXPECT_THAT(complaintAbout(folder.path() / "missing.json"), HasSubstr("cannot be read"));
    EXPECT_THAT(complaintAbout(folder.path()), HasSubstr("cannot be read"));
}

TEST_F(ConfigurationFile, AMalformedFileEndsTheProgram) {
    Process driver("drovana-drive --data-dir " + folder.path().string() + " --config " +
                   fileWith(R"({"debugKeys": 1})"));
    // An exit code above 0 means that the program ended by itself, since a process killed by a
    // signal gives -1.
    EXPECT_GT(driver.wait(), 0);
    EXPECT_THAT(driver.errors(), HasSubstr("debugKeys"));
}

TEST_F(ConfigurationFile, TheExampleConfiguresBothStorePages) {
    const Configuration configuration(
        ConfigurationValues::read(DROVANA_SOURCE_DIR "/docs/configuration.example.json"));
    std::vector<std::string> opened;
    const Links links([&](const std::string& address) { opened.push_back(address); });
    // The space, the ampersand and the equals sign must be escaped, or the name would add a second
    // id to the address.
    Links::openStorePage("odd name&id=other");
    Links::openDeveloperPage();
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/apps/details?id=odd%20name%26id%3Dother",
                                             "https://store.example/developers/drovana"));
}

} // namespace
} // namespace drovana
