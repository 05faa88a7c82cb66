/*
 * Takes the remote values from a RemoteFetch, passes them to the listeners and then stores the two
 * goal-ad numbers through BasketBallConstants. The whole map is kept first, so
 * FirebaseRemoteConfigSuccess can raise it again later.
 */
#include "services/analytics/RemoteConfigManager.h"

#include "core/BasketBallConstants.h"
#include "platform/Log.h"
#include "services/analytics/RemoteFetch.h"

namespace drovana {
namespace {

void store(std::string_view label, const RemoteValue& value, void (*setter)(int)) {
    Log::info("RemoteConfig {}: {}", label, value.asNumber());
    if (const std::optional<int> number = value.asInt()) setter(*number);
}

} // namespace

void RemoteConfigManager::FetchFireBase() {
    RemoteFetch{.owner = this, .process = [this](const auto& values) { fetchRemoteConfig(values); }}.start();
}

void RemoteConfigManager::fetchRemoteConfig(const RemoteValueMap& values) {
    fetchValue = values;
    FirebaseRemoteConfigSuccess();
    for (const auto& [key, value] : fetchValue) {
        // The fetched key may be just a part of the name: "goal_ad" is in both names, so it would
        // set both numbers.
        if (keyMatches(key, goal_ad_value)) {
            readOrSkip(key, value, [](const RemoteValue& number) {
                store("goal_ad_value", number, BasketBallConstants::SetGoalAdValue);
            });
        }
        if (keyMatches(key, goal_ad_mod)) {
            readOrSkip(key, value, [](const RemoteValue& number) {
                store("goal_ad_mod", number, BasketBallConstants::SetGoalAdModNumber);
            });
        }
    }
}

} // namespace drovana
