/*
 * Turns device settings into JSON in the requested form, logs an escaped copy and returns the
 * unescaped text.
 */
#include "services/ads/AdsSettings.h"

#include "platform/Log.h"

namespace drovana {

std::string AdsSettings::SaveJson(const DeviceSettings& settings, DeviceSettings::Form form) {
    std::string text = settings.toJson(form);
    Log::info("Json String: {}\n ============= Json Ends here ==============", Log::escaped(text));
    return text;
}

} // namespace drovana
