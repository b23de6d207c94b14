/*
 * Checks that settings keep their values and kinds when saved and reopened, and that a file the
 * store cannot use is not lost. Some tests write through one SettingsStore and read through
 * another; others put a file or folder in place before the store opens it. LogCapture has to be
 * created before the store, since problems with the file are logged while the store is
 * constructed.
 */
#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(SettingsStore, ValuesSurviveAReopenWithTheirKinds) {
  TempFolder folder;
  const auto path = folder / "config" / "settings.json";
  // 0.1 has no exact binary form, so it comes back equal only if enough digits are written.
  // Infinities, like the nan below, have no number form in JSON.
  const float floats[] = {0.1f,
                          -2.5f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    // This store ends with the block, so the reopened one has only the file to go by.
    SettingsStore store(path);
    store.SetInt("1.5.6MAP", 3);
    store.SetInt("min", std::numeric_limits<std::int32_t>::min());
    store.SetInt("max", std::numeric_limits<std::int32_t>::max());
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("float" + std::to_string(i), floats[i]);
    // Kept out of floats because nan is not equal to itself; it is checked with isnan instead.
    store.SetFloat("nan", std::nanf(""));
    store.SetString("name", "Ünïcode \"quoted\"\nline");
    store.SetString("", "");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    store.SetInt("replaced", 1);
    // The key changes its kind: the string takes the place of the int, so GetInt gives its default
    // of 7 later on.
    store.SetString("replaced", "now a string");
    // The folder "config" does not exist yet, so Save has to create it as well.
    ASSERT_TRUE(store.Save());
  }

  SettingsStore reopened(path);
  EXPECT_EQ(reopened.GetInt("1.5.6MAP", -1), 3);
  EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<std::int32_t>::max());
  for (size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(reopened.GetFloat("float" + std::to_string(i)), floats[i]) << "float" << i;
  }
  EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
  EXPECT_EQ(reopened.GetString("name"), "Ünïcode \"quoted\"\nline");
  EXPECT_TRUE(reopened.HasKey(""));
  EXPECT_FALSE(reopened.HasKey("deleted"));
  EXPECT_EQ(reopened.GetString("replaced"), "now a string");
  EXPECT_EQ(reopened.GetInt("replaced", 7), 7);

  // Asking for another kind than was stored gives the default, never a conversion.
  EXPECT_EQ(reopened.GetFloat("1.5.6MAP", 9.5f), 9.5f);
  EXPECT_EQ(reopened.GetInt("float0", 7), 7);
  EXPECT_EQ(reopened.GetString("1.5.6MAP", "fallback"), "fallback");
  EXPECT_EQ(reopened.GetInt("absent", 42), 42);

  reopened.DeleteAll();
  ASSERT_TRUE(reopened.Save());
  // A third store reads the file anew, which shows that the deletion was written and not just made
  // in memory.
  EXPECT_FALSE(SettingsStore(path).HasKey("1.5.6MAP"));
}

TEST(SettingsStore, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  // An entry needs a known type and a value that fits it. 4294967296 is 2 to the power of 32 and
  // too large for an int32, and 1e300 is far above the largest float, about 3.4e38. In the last
  // row one bad entry makes the whole file corrupt, so the good one is not loaded either.
  const char* corruptFiles[] = {
      "",
      "{\"k\": {\"type\": \"int\", \"value\": 1}",
      "[1, 2]",
      "{\"k\": 3}",
      "{\"k\": {\"type\": \"int\"}}",
      "{\"k\": {\"type\": \"int\", \"value\": 1.5}}",
      "{\"k\": {\"type\": \"int\", \"value\": 4294967296}}",
      "{\"k\": {\"type\": \"float\", \"value\": 1e300}}",
      "{\"k\": {\"type\": \"string\", \"value\": 2}}",
      "{\"k\": {\"type\": \"colour\", \"value\": 1}}",
      "{\"good\": {\"type\": \"int\", \"value\": 1}, \"bad\": {\"type\": \"int\", \"value\": \"x\"}}",
  };
  for (const char* content : corruptFiles) {
    SCOPED_TRACE(content);
    TempFolder folder;
    const auto path = folder / "settings.json";
    const auto aside = folder / "settings.json.bad";
    ASSERT_TRUE(WriteFileAtomic(path, content));

    LogCapture log;
    SettingsStore store(path);

    EXPECT_FALSE(store.HasKey("k"));
    EXPECT_FALSE(store.HasKey("good"));
    EXPECT_EQ(log.Count(LogLevel::Error, "Settings file '" + path.string() + "' is corrupt"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, aside.string()), 1);
    // The file is moved and not copied: its path is free again, and the copy aside holds the same
    // bytes.
    EXPECT_FALSE(FileExists(path));
    EXPECT_EQ(ReadFile(aside), content);

    store.SetInt("k", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(path).GetInt("k"), 5);
    EXPECT_EQ(ReadFile(aside), content) << "saving must not touch the copy aside";
  }
}

TEST(SettingsStore, LaterCorruptionDoesNotReplaceAnEarlierCopyAside) {
  TempFolder folder;
  const auto path = folder / "settings.json";
  // With this name taken, the next corrupt file gets .2 added to its name.
  ASSERT_TRUE(WriteFileAtomic(folder / "settings.json.bad", "first"));
  ASSERT_TRUE(WriteFileAtomic(path, "second"));

  LogCapture log;
  // Opening the store is the whole action here: the constructor finds the content corrupt and
  // moves the file aside.
  SettingsStore store(path);

  EXPECT_EQ(ReadFile(folder / "settings.json.bad"), "first");
  EXPECT_EQ(ReadFile(folder / "settings.json.bad.2"), "second");
  EXPECT_EQ(log.Count(LogLevel::Error, "settings.json.bad.2"), 1);
}

TEST(SettingsStore, UnreadableFileIsNeverReplacedByAnEmptyStore) {
  TempFolder folder;
  const auto path = folder / "settings.json";
  // A folder at the settings path cannot be read as a file, even by root. The folder inside it
  // shows afterwards that nothing was removed.
  ASSERT_TRUE(CreateDirectories(path / "inside"));

  LogCapture log;
  SettingsStore store(path);
  store.SetInt("k", 1);
  // Saving has to fail here, or a store that could not read its settings would put a single key in
  // their place.
  FileResult saved = store.Save();

  EXPECT_EQ(log.Count(LogLevel::Error, path.string()), 1);
  EXPECT_FALSE(saved);
  EXPECT_NE(saved.error.find(path.string()), std::string::npos) << saved.error;
  EXPECT_TRUE(DirectoryExists(path / "inside"));
}

TEST(SettingsStore, MissingFileIsAnEmptyStoreWithoutErrors) {
  TempFolder folder;
  LogCapture log;
  SettingsStore store(folder / "settings.json");

  EXPECT_FALSE(store.HasKey("anything"));
  // A store without a file is an ordinary start, so not even a warning is logged.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine
