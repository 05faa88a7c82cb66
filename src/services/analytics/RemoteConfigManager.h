#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "platform/services/RemoteValue.h"

namespace drovana {

// Fetches the remote values and keeps the two goal-ad numbers among the preferences.
class RemoteConfigManager : public Component {
public:
    static inline Event<const RemoteValueMap&> onFirebaseRemoteConfigSuccess;

    std::string goal_ad_value = "goal_ad_value";
    std::string goal_ad_mod = "goal_ad_mod";

    void FetchFireBase();

    // Tells the listeners the values of the last successful fetch.
    void FirebaseRemoteConfigSuccess() const { onFirebaseRemoteConfigSuccess.raise(fetchValue); }

private:
    void fetchRemoteConfig(const RemoteValueMap& values);

    RemoteValueMap fetchValue;
};

} // namespace drovana
