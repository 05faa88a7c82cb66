/*
 * Holds the scene names as shared constants. "MainMenuScene" and "MainMenu" are two different
 * scenes, so kMenus and kStart are not interchangeable.
 */
#pragma once

// In build order.
namespace drovana::scenes {

inline constexpr const char* kConsent = "Consent";
inline constexpr const char* kServices = "Services";
inline constexpr const char* kMenus = "MainMenuScene";
inline constexpr const char* kStart = "MainMenu";
inline constexpr const char* kArena = "Basketball arena Standard";
inline constexpr const char* kShooting = "Shooting";

} // namespace drovana::scenes
