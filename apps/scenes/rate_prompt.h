#pragma once
// The prompt that asks the player to rate the game: five stars, a line of why, and three answers (rate
// now, later, no thanks). The run counter decides when it is due; the game shows it over the main menu.

namespace engine {
class SettingsStore;
class World;
class WorldObject;
}  // namespace engine
class RateUsPopupManager;

namespace confluence {

/// Builds the prompt (hidden) under `canvas` with its run counter on `settings`, and returns the counter.
RateUsPopupManager& BuildRatePrompt(engine::World& world, engine::WorldObject& canvas,
                                    engine::SettingsStore& settings);

}  // namespace confluence
