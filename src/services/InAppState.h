#pragma once

namespace drovana {

// The bundle that an offer pop-up offers.
enum class InAppState { remove_ads, kits, balls, stadium, premium, coins_200 };

inline constexpr int kInAppStateCount = 6;

} // namespace drovana
