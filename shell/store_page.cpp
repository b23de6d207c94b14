/*
 * Reads the store address from the settings, with a built-in fallback, and hands it to the URL
 * opener.
 */
#include "shell/store_page.h"

#include "engine/platform/settings_store.h"

std::string StorePageUrl(const engine::SettingsStore& settings) {
  return settings.GetString(kStorePageUrlKey, kDefaultStorePageUrl);
}

engine::OpenUrlResult OpenStorePage(const engine::SettingsStore& settings) {
  return engine::OpenUrl(StorePageUrl(settings));
}
