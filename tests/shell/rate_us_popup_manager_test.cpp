/*
 * Checks when the player is asked for a rating and what each answer stores. A run of the
 * application is imitated by a fresh world and a fresh settings store on the same file, so what
 * one run saves is what the next one reads. Most checks open the file once more instead of
 * trusting the store in use, which shows that values were saved and not just set. The store page
 * is tested through a launcher that records commands.
 */
#include "shell/rate_us_popup_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/settings_store.h"
#include "shell/store_page.h"
#include "tests/engine/platform/temp_folder.h"
#include "tests/support/recording_url_launcher.h"

namespace {

constexpr double kFrame = 0.02;
const std::string kVersion = "1.5.6";

// The rate prompt's four keys; a missing value is nullopt.
struct RateKeys {
  // Optional, because an absent key differs from a stored zero: the first run starts with none of
  // the four. Equality below compares all four, and an absent value equals only another absent
  // one.
  std::optional<int> rated;
  std::optional<std::string> lastVersion;
  std::optional<int> startCount;
  std::optional<int> askAfter;
  bool operator==(const RateKeys&) const = default;
};

// Writes just the values that are set, and in memory only; the caller has to save.
void Store(engine::SettingsStore& s, const RateKeys& keys) {
  if (keys.rated) s.SetInt(kGameRatedAlreadyKey, *keys.rated);
  if (keys.lastVersion) s.SetString(kLastRunApplicationVersionKey, *keys.lastVersion);
  if (keys.startCount) s.SetInt(kGameStartCountKey, *keys.startCount);
  if (keys.askAfter) s.SetInt(kAskRateAfterRunCountKey, *keys.askAfter);
}

// Asks for each key before reading it, since a default returned for a missing key would look like
// a stored value.
RateKeys Read(const engine::SettingsStore& s) {
  RateKeys keys;
  if (s.HasKey(kGameRatedAlreadyKey)) keys.rated = s.GetInt(kGameRatedAlreadyKey);
  if (s.HasKey(kLastRunApplicationVersionKey)) keys.lastVersion = s.GetString(kLastRunApplicationVersionKey);
  if (s.HasKey(kGameStartCountKey)) keys.startCount = s.GetInt(kGameStartCountKey);
  if (s.HasKey(kAskRateAfterRunCountKey)) keys.askAfter = s.GetInt(kAskRateAfterRunCountKey);
  return keys;
}

// Lets a failed comparison print the four values by name, with a dash for an absent one.
std::ostream& operator<<(std::ostream& out, const RateKeys& k) {
  auto show = [&](const char* name, const auto& v) {
    out << name << "=";
    if (v)
      out << *v;
    else
      out << "-";
    out << " ";
  };
  show("rated", k.rated);
  show("last", k.lastVersion);
  show("count", k.startCount);
  show("askAfter", k.askAfter);
  return out;
}

// One run of the application: a world whose manager starts on the first frame, with a store read from
// the settings file as a real start would.
struct ApplicationRun {
  // Wires the manager completely before Start runs the first frame, because that is when it reads
  // the settings, version and panel.
  explicit ApplicationRun(const std::filesystem::path& file, std::string version = kVersion)
      : settings(file) {
    engine::WorldObject& o = world.CreateObject("RateUs");
    prompt = &world.CreateObject("RatePopupPanel", &o);
    manager = &o.AddComponent<RateUsPopupManager>();
    manager->settings = &settings;
    manager->applicationVersion = std::move(version);
    manager->ratePopupPanelGo = prompt;
  }
  void Start() { world.RunFrame(kFrame); }

  // Declared before the world so that it is destroyed after it; the manager in the world holds a
  // pointer to this store.
  engine::SettingsStore settings;
  engine::World world;
  engine::WorldObject* prompt;
  RateUsPopupManager* manager;
};

struct StartCase {
  const char* name;
  RateKeys before;
  // A case that gives no version runs as kVersion, so an update is expressed through an older
  // lastVersion in before.
  std::string version = kVersion;
  RateKeys after;
  bool due;
};

// GCC 12 reports the unset optionals of this table's aggregates as maybe uninitialised; they are
// value-initialised, so the warning is a false positive for the table alone.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(RateUsPopupManager, EachStartCountsTheRunAndDecidesWhetherThePromptIsDue) {
  const StartCase cases[] = {
      {.name = "very first run",
       .before = {},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 1, .askAfter = 10},
       .due = false},
      {.name = "second run",
       .before = {.rated = 0, .lastVersion = kVersion, .startCount = 1, .askAfter = 10},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .due = true},
      {.name = "third run",
       .before = {.rated = 0, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 3, .askAfter = 12},
       .due = false},
      {.name = "twelfth run",
       .before = {.rated = 0, .lastVersion = kVersion, .startCount = 11, .askAfter = 12},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 12, .askAfter = 22},
       .due = true},
      {.name = "run past a missed due run",
       .before = {.rated = 0, .lastVersion = kVersion, .startCount = 30, .askAfter = 22},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 31, .askAfter = 41},
       .due = true},
      {.name = "rated: nothing changes",
       .before = {.rated = 1, .lastVersion = kVersion, .startCount = 11, .askAfter = 12},
       .after = {.rated = 1, .lastVersion = kVersion, .startCount = 11, .askAfter = 12},
       .due = false},
      {.name = "rated, then a new version: counts as run 2",
       .before = {.rated = 1, .lastVersion = "1.5.5", .startCount = 40, .askAfter = 42},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .due = true},
      {.name = "not rated, new version",
       .before = {.rated = 0, .lastVersion = "1.5.5", .startCount = 7, .askAfter = 12},
       .after = {.rated = 0, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .due = true},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    {
      // Saved and closed within this block before the run opens the file, as an earlier run would
      // have left it.
      engine::SettingsStore seed(folder / "settings.json");
      Store(seed, c.before);
      ASSERT_TRUE(seed.Save());
    }
    ApplicationRun run(folder / "settings.json", c.version);
    run.Start();

    EXPECT_EQ(Read(run.settings), c.after);
    EXPECT_EQ(run.manager->PromptDue(), c.due);
    // A new store reads the file, so this fails if the start changed values without saving them.
    EXPECT_EQ(Read(engine::SettingsStore(folder / "settings.json")), c.after) << "saved";
    EXPECT_TRUE(run.prompt->ActiveSelf()) << "the start leaves the prompt to the scene";
  }
}

#pragma GCC diagnostic pop

TEST(RateUsPopupManager, OverManyRunsThePromptFallsDueOnTheSecondRunThenEveryTen) {
  engine::testing::TempFolder folder;
  std::vector<int> dueRuns;
  // The same folder serves all the runs, so the count carries over. Run 2 sets the next request to
  // 12 and run 12 sets it to 22; 23 runs go one past that, to show that run 23 is not due.
  for (int i = 1; i <= 23; ++i) {
    ApplicationRun run(folder / "settings.json");
    run.Start();
    EXPECT_EQ(run.manager->runCount, i);
    if (run.manager->PromptDue()) dueRuns.push_back(i);
  }
  EXPECT_EQ(dueRuns, (std::vector<int>{2, 12, 22}));
}

TEST(RateUsPopupManager, LogsTheApplicationVersion) {
  engine::testing::TempFolder folder;
  // Must exist before the run starts, as the version is logged during the start.
  engine::LogCapture log;
  ApplicationRun run(folder / "settings.json");
  run.Start();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Application Version : 1.5.6"));
}

struct ButtonCase {
  const char* name;
  // A pointer to the handler, so that one loop can click each of the three buttons in turn.
  void (RateUsPopupManager::*click)();
  RateKeys after;
  bool opensStorePage;
};

// Rating and disliking both store rated as 1, which ends the requests for this version; asking
// later leaves the stored values alone. Only rating opens the store page.
TEST(RateUsPopupManager, EachButtonHidesThePromptAndStoresTheAnswer) {
  // The second run: due, next due at 12.
  const RateKeys secondRun{.rated = 0, .lastVersion = kVersion, .startCount = 2, .askAfter = 12};
  const ButtonCase cases[] = {
      {.name = "rate",
       .click = &RateUsPopupManager::RateButtonClicked,
       .after = {.rated = 1, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .opensStorePage = true},
      {.name = "ask later",
       .click = &RateUsPopupManager::AskLaterButtonClicked,
       .after = secondRun,
       .opensStorePage = false},
      {.name = "don't like",
       .click = &RateUsPopupManager::DontLikeButtonClicked,
       .after = {.rated = 1, .lastVersion = kVersion, .startCount = 2, .askAfter = 12},
       .opensStorePage = false},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TempFolder folder;
    { ApplicationRun(folder / "settings.json").Start(); }
    // It is not handed to anyone here, so it takes effect by being alive; it has to be built
    // before the click.
    RecordingUrlLauncher launcher;
    ApplicationRun run(folder / "settings.json");
    run.Start();
    run.settings.SetInt(kAskRateAfterRunCountKey, 99);  // the button, not the start, must write it now

    (run.manager->*c.click)();

    RateKeys expected = c.after;
    // The 99 was set in memory but not saved. Finding it in the file proves that the button saved;
    // asking later does not save, so the file still holds the 12 from the start.
    if (c.click != &RateUsPopupManager::AskLaterButtonClicked) expected.askAfter = 99;
    EXPECT_EQ(Read(engine::SettingsStore(folder / "settings.json")), expected);
    EXPECT_FALSE(run.prompt->ActiveSelf());
    if (c.opensStorePage)
      EXPECT_EQ(launcher.started,
                (std::vector<std::vector<std::string>>{{"xdg-open", std::string(kDefaultStorePageUrl)}}));
    else
      EXPECT_TRUE(launcher.started.empty());
  }
}

// The first address is opened and the second refused. The recorded list must hold the first alone,
// so a refusal has to come before anything is launched.
TEST(StorePage, TheAddressIsASettingAndOnlyAWebAddressIsOpened) {
  engine::testing::TempFolder folder;
  engine::SettingsStore settings(folder / "settings.json");
  RecordingUrlLauncher launcher;

  settings.SetString(kStorePageUrlKey, "https://store.example/confluence");
  EXPECT_EQ(OpenStorePage(settings), engine::OpenUrlResult::Opened);
  settings.SetString(kStorePageUrlKey, "file:///home/player/.ssh/id_rsa");
  EXPECT_EQ(OpenStorePage(settings), engine::OpenUrlResult::Refused);

  EXPECT_EQ(launcher.started,
            (std::vector<std::vector<std::string>>{{"xdg-open", "https://store.example/confluence"}}));
}

}  // namespace
