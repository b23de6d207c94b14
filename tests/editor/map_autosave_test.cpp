// The autosave's versions (numbered, the newest five kept) and its crash marker, which makes the next
// start offer the newest version.

#include "editor/map_autosave.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/autosave_age.h"
#include "editor/autosave_folder.h"
#include "editor/placed_object.h"
#include "tests/map/map_test_world.h"

namespace {

TEST(AutosaveFolder, KeepsTheNewestFiveAndCountsOnFromTheHighest) {
  maptest::TempFolder dir;
  const Tesk::AutosaveFolder folder(dir.path());
  // Odd numbers carry the map name and even ones none, which is why an unnamed version is expected
  // as plain 6.xml. Seven writes against the default limit of five drop versions 1 and 2.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(folder.Write(i % 2 ? "Hill" : "", "<Map/>"));
  std::vector<std::string> names;
  for (const Tesk::AutosaveVersion& v : folder.Versions()) names.push_back(v.file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"7 Hill.xml", "6.xml", "5 Hill.xml", "4.xml", "3 Hill.xml"}));
  EXPECT_EQ(folder.Newest()->mapName, "Hill");
}

TEST(AutosaveFolder, FilesNotNamedAsVersionsAreLeftAlone) {
  maptest::TempFolder dir;
  // Several of these come close to a version name: a zero, a negative number, digits followed by a
  // letter. None may count as a version, or the first write would not get number 1.
  for (const char* stray : {"notes.txt", "Hill.xml", "0 Zero.xml", "-3.xml", "12a.xml", "editor-running"})
    std::ofstream(dir.path() / stray) << "x";
  // With a limit of one, a stray file wrongly taken for a version would be up for removal as soon
  // as the write below succeeds.
  const Tesk::AutosaveFolder folder(dir.path(), 1);
  ASSERT_TRUE(folder.Write("Cave", "<Map/>"));
  ASSERT_EQ(folder.Versions().size(), 1u);
  EXPECT_EQ(folder.Versions().front().file.filename(), "1 Cave.xml");
  // The six stray files and the one version.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 7);
}

// Numbers at the top of their range would overflow into one the reader refuses, and a restore would
// bring back an older version: the kept versions are numbered afresh instead, in their order.
TEST(AutosaveFolder, NumbersAtTheTopOfTheirRangeStartAgainFromOne) {
  maptest::TempFolder dir;
  // Each file holds its own old name as its content, so that a renumbered file can still be traced
  // to the one it was. The last number is the largest a signed 64-bit integer can hold.
  for (const char* old : {"3 Hill.xml", "9223372036854775806 Hill.xml", "9223372036854775807.xml"})
    std::ofstream(dir.path() / old) << old;
  const Tesk::AutosaveFolder folder(dir.path());
  ASSERT_TRUE(folder.Write("Hill", "newest"));
  std::vector<std::string> names;
  for (const Tesk::AutosaveVersion& v : folder.Versions()) names.push_back(v.file.filename().string());
  // The old files become 1, 2 and 3 in the order of their numbers, and the new one takes 4.
  // Ordering by anything but the number could make a restore pick the wrong map.
  EXPECT_EQ(names, (std::vector<std::string>{"4 Hill.xml", "3.xml", "2 Hill.xml", "1 Hill.xml"}));
  EXPECT_EQ(maptest::ReadAll(folder.Newest()->file), "newest");
  EXPECT_EQ(maptest::ReadAll(dir.path() / "3.xml"), "9223372036854775807.xml");
  ASSERT_TRUE(folder.Write("Hill", "next"));
  // Counting goes on from the fresh numbers, so the renumbering does not have to happen again.
  EXPECT_EQ(folder.Newest()->number, 5);
}

TEST(AutosaveFolder, TheRestoreOfferSaysHowOldAVersionIs) {
  using std::chrono::seconds;
  // The pairs sit at the edges of each unit and show that ages round down: 59 * 60 + 59 seconds is
  // one short of an hour and still reads as 59 minutes. A negative age, as when the clock was set
  // back after the write, reads as just now.
  const std::pair<seconds, const char*> cases[] = {
      {seconds(-30), "just now"},    {seconds(59), "just now"},
      {seconds(60), "1 minute ago"}, {seconds(59 * 60 + 59), "59 minutes ago"},
      {seconds(3600), "1 hour ago"}, {seconds(23 * 3600 + 1), "23 hours ago"},
      {seconds(86400), "1 day ago"}, {seconds(9 * 86400), "9 days ago"},
  };
  for (const auto& [age, text] : cases) EXPECT_EQ(Tesk::AutosaveAgeText(age), text) << age.count();

  maptest::TempFolder dir;
  const Tesk::AutosaveFolder folder(dir.path());
  ASSERT_TRUE(folder.Write("Hill", "<Map/>"));
  // The file clock is used for now because file times have their own epoch and cannot be
  // subtracted from another clock's time.
  const auto age = std::filesystem::file_time_type::clock::now() - folder.Newest()->writtenAt;
  EXPECT_LT(std::chrono::duration_cast<seconds>(age).count(), 60) << "the version knows when it was written";
}

TEST(AutosaveFolder, AFailedWriteRemovesNothing) {
  maptest::TempFolder dir;
  // The limit of one makes this strict: a successful write of B would push A out, so A survives
  // only if old versions are removed after the new one is written.
  const Tesk::AutosaveFolder folder(dir.path(), 1);
  ASSERT_TRUE(folder.Write("A", "<Map/>"));
  engine::SetWriteFaultForTests([](const std::filesystem::path&) { return true; });
  EXPECT_FALSE(folder.Write("B", "<Map/>"));
  // The fault outlives this test unless it is cleared, and would then fail writes in later ones.
  engine::SetWriteFaultForTests(nullptr);
  ASSERT_EQ(folder.Versions().size(), 1u);
  EXPECT_EQ(folder.Versions().front().mapName, "A");
}

TEST(MapAutosave, AMarkerLeftBehindOffersTheNewestVersionAndACleanCloseRemovesIt) {
  maptest::TempFolder data;
  engine::SetDataFolderOverride(data.path());
  // Worked out after the override is set, so that the path lies in the temporary data folder.
  const std::filesystem::path marker = Tesk::AutosaveFolder::Default() / Tesk::MapAutosave::kMarkerName;
  // Declared outside the session because each world keeps a pointer to it and must be destroyed
  // first.
  engine::ResourceStore store(maptest::ContentResources());
  Tesk::RegisterMapTemplateComponents();
  // One editor session: whether it offered a restore at start; it autosaves once and closes cleanly.
  const auto session = [&] {
    // The world is local to the lambda, so returning from it destroys the world and the autosave
    // with it. That is the clean close.
    engine::World world;
    world.SetResources(&store);
    Tesk::CreateMapRuntime(world);
    auto& autosave = world.CreateObject("Autosave").AddComponent<Tesk::MapAutosave>();
    EXPECT_TRUE(std::filesystem::exists(marker)) << "written at start";
    // Read before SaveNow, so the answer reflects what the session found at its start and not the
    // version it writes itself.
    const bool offered = autosave.RestorableVersion().has_value();
    EXPECT_TRUE(autosave.SaveNow());
    return offered;
  };
  EXPECT_FALSE(session()) << "a first start offers nothing";
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a clean close removes the marker";
  std::ofstream(marker) << "left by a session that crashed";
  // The crash also left the temp file of the autosave it was writing; the next start sweeps it away.
  const pid_t crashed = ::fork();
  if (crashed == 0) ::_exit(0);
  ::waitpid(crashed, nullptr, 0);
  const std::filesystem::path temp =
      Tesk::AutosaveFolder::Default() / (".2 Hill.xml." + std::to_string(crashed) + "-0.tmp");
  std::ofstream(temp) << "half a map";
  EXPECT_TRUE(session()) << "the start after a crash offers the newest version";
  EXPECT_FALSE(std::filesystem::exists(temp));
  // Versions from the earlier sessions are still in the folder here, so it is the missing marker
  // that keeps the offer away.
  EXPECT_FALSE(session()) << "and the one after a clean close does not";
  engine::SetDataFolderOverride({});
}

// A box renames itself after its place once made; its autosave still names it as the map does.
TEST(MapAutosave, AVersionListsObjectsByTheNameTheyWerePlacedUnder) {
  maptest::TempFolder data;
  engine::SetDataFolderOverride(data.path());
  engine::ResourceStore store(maptest::ContentResources());
  Tesk::RegisterMapTemplateComponents();
  {
    engine::World world;
    world.SetResources(&store);
    Tesk::CreateMapRuntime(world);
    auto& autosave = world.CreateObject("Autosave").AddComponent<Tesk::MapAutosave>();
    const Tesk::PlaceableTemplate box = Tesk::FindPlaceableTemplate(world, "Movables_Box");
    ASSERT_TRUE(box.objectTemplate);
    Tesk::SettleOnMap(Tesk::CreatePlaceable(world, box, {2.5f, 0.5f, -1}, engine::Quat(1, 0, 0, 0)));
    // The frames let the box start and take its new name before the save; without them the test
    // would pass even if the current name were written.
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02);
    ASSERT_TRUE(autosave.SaveNow());
    const std::vector<Tesk::AutosaveVersion> versions =
        Tesk::AutosaveFolder(Tesk::AutosaveFolder::Default()).Versions();
    ASSERT_EQ(versions.size(), 1u);
    const std::string text = maptest::ReadAll(versions.front().file);
    EXPECT_NE(text.find("<Name>Movables_Box</Name>"), std::string::npos) << text;
  }
  engine::SetDataFolderOverride({});
}

}  // namespace
