#pragma once
// The game's page in the platform's app store, where the rate prompt sends the player. The address is
// a setting, so a build for another store (or a test) changes it without code; a stored value that is
// not an http(s) address is refused by the opener, never run.

#include <string>
#include <string_view>

#include "engine/platform/open_url.h"

namespace engine {
class SettingsStore;
}

inline constexpr std::string_view kStorePageUrlKey = "StorePageUrl";
inline constexpr std::string_view kDefaultStorePageUrl = "https://confluence-game.example/store";

/// The stored address, or the default when none is stored.
std::string StorePageUrl(const engine::SettingsStore& settings);

/// Opens StorePageUrl in the platform's browser or store app.
engine::OpenUrlResult OpenStorePage(const engine::SettingsStore& settings);
