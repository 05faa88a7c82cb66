/*
 * Builds the store addresses and passes them to the browser callback. The two checks for a page
 * come before current() is used, because the service may not be running and the address may be
 * empty. Both kinds of page then go through open, which silently drops whatever is not a web
 * address.
 */
#include "platform/services/Links.h"

#include <algorithm>
#include <cctype>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "platform/Log.h"
#include "platform/services/Configuration.h"

namespace drovana {
namespace {

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    // The byte must be unsigned, since isalnum is undefined for negative values. A blank becomes
    // %20.
    for (const unsigned char c : text) {
        const bool isPlain = std::isalnum(c) || c == '.' || c == '_' || c == '-';
        encoded += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

} // namespace

bool Links::hasStorePage() {
    return exists() && !Configuration::current().storeAddress.empty();
}

bool Links::hasDeveloperPage() {
    return exists() && !Configuration::current().developerPageAddress.empty();
}

void Links::openStorePage() {
    if (hasStorePage()) openStorePage(Configuration::current().packageName);
}

void Links::openStorePage(std::string_view packageName) {
    if (!hasStorePage()) return;
    const std::string& details = Configuration::current().storeAddress;
    // An address that already has a query gets a further parameter with &, and otherwise ? starts
    // the query.
    const char separator = details.find('?') == std::string::npos ? '?' : '&';
    open(fmt::format("{}{}id={}", details, separator, percentEncoded(packageName)));
}

void Links::openDeveloperPage() {
    if (hasDeveloperPage()) open(Configuration::current().developerPageAddress);
}

bool Links::isWebAddress(std::string_view address) {
    // The scheme must be in lower case, and a scheme with nothing after it is refused.
    return (address.starts_with("http://") || address.starts_with("https://")) && !address.ends_with("://") &&
           std::ranges::all_of(address, [](unsigned char c) { return std::isgraph(c); });
}

void Links::openInSystemBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::warning("{} could not be opened: {}", address, SDL_GetError());
}

void Links::open(const std::string& address) {
    if (isWebAddress(address)) current().browser(address);
}

} // namespace drovana
