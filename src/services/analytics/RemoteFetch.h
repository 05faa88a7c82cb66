#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "platform/services/RemoteValue.h"

namespace drovana {

// One fetch of the remote values, with its log lines. Its callbacks run only while the owner lives.
struct RemoteFetch {
    Ref<Tracked> owner;

    // Gets the values once they are active. What it throws is logged.
    std::function<void(const RemoteValueMap&)> process;

    // Optional. Called last, whether the fetch succeeded or failed.
    std::function<void()> ended;

    void start() const;
};

// A fetched key serves every name that contains it. An empty key serves none: it would be in every name.
inline bool keyMatches(const std::string& key, const std::string& name) {
    return !key.empty() && name.find(key) != std::string::npos;
}

// Gives `read` one fetched value. What it throws is logged, and skips that value only.
void readOrSkip(const std::string& key, const RemoteValue& value,
                const std::function<void(const RemoteValue&)>& read);

} // namespace drovana
