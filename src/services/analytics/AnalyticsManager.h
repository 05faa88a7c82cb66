#pragma once

#include "core/GenericSingletonClass.h"

namespace drovana {

// The kept object that stands for the game's analytics. The events themselves go through Analytics.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {};

} // namespace drovana
