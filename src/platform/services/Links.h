#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/Current.h"

namespace drovana {

// Opens the configured store pages in the browser. A page without an address does not open, and neither
// does any page when the service is not running.
class Links : public Current<Links> {
public:
    using Browser = std::function<void(const std::string& address)>;

    explicit Links(Browser browser) : browser(std::move(browser)) {}

    static bool hasStorePage();
    static bool hasDeveloperPage();

    // The game's own page, or that of another package.
    static void openStorePage();
    static void openStorePage(std::string_view packageName);
    static void openDeveloperPage();

    // An http or https address without blanks or control characters: the only kind that is ever opened.
    static bool isWebAddress(std::string_view address);

    static void openInSystemBrowser(const std::string& address);

private:
    static void open(const std::string& address);

    Browser browser;
};

} // namespace drovana
