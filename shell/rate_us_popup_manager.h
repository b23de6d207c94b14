#pragma once
// The run counter behind the prompt that asks the player to rate the game. Each start counts a run of
// the running application version in the settings store and decides whether the prompt is due: on the
// second run, then every ten runs after the last time it was due or put off. A player who rated or
// declined is not asked again until a new version runs; the first run of a new version counts as run
// 2, so it is due at once. Showing the prompt is the scene's choice; this only keeps the counts.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/world_object.h"
#include "engine/platform/app_info.h"

namespace engine {
class SettingsStore;
}

inline constexpr std::string_view kGameRatedAlreadyKey = "GameRatedAlready";
inline constexpr std::string_view kLastRunApplicationVersionKey = "LastRunApplicationVersion";
inline constexpr std::string_view kGameStartCountKey = "GameStartCount";
inline constexpr std::string_view kAskRateAfterRunCountKey = "AskRateAfterRunCount";

class RateUsPopupManager : public engine::Behaviour {
 public:
  /// Runs between one time the prompt is due (or put off) and the next.
  static constexpr std::int32_t kRunsBetweenPrompts = 10;

  /// The prompt (set in the scene); its buttons hide it.
  engine::Handle<engine::WorldObject> ratePopupPanelGo;
  /// Kept for the scenes that have one; nothing uses it.
  engine::Handle<engine::WorldObject> moreGamesPopupPanelGo;

  /// Runs of the current version, this run included.
  std::int32_t runCount = 1;
  /// Run count from which the prompt is due.
  std::int32_t askAfterCount = kRunsBetweenPrompts;
  /// The player rated or declined.
  bool ratedAlready = false;

  /// The store the counts live in; not owned, and it must outlive this behaviour. Without one the
  /// manager does nothing.
  engine::SettingsStore* settings = nullptr;
  /// The running version; a test runs another one.
  std::string applicationVersion{engine::kApplicationVersion};

  /// True when this run's start found the prompt due.
  bool PromptDue() const { return _promptDue; }

  void RateButtonClicked();
  void AskLaterButtonClicked();
  void DontLikeButtonClicked();

 protected:
  void OnStart() override;

 private:
  void ReadRating();
  /// Returns false when the player has answered for this version, and nothing more is counted.
  bool TrackVersion();
  void CountRun();
  void PutOffPrompt();
  void HidePrompt();
  void Save();

  bool _promptDue = false;
};
