#pragma once

// What the driver tells a script about the game.

#include <nlohmann/json.hpp>

#include "drive/Driver.h"

namespace drovana {

using Json = nlohmann::ordered_json;

Json reportState(const Driver& driver);
Json reportInterface(const Driver& driver);

// As the shortest decimal that reads back as the same float.
Json toJson(float value);

} // namespace drovana
