// The autosave's versions (numbered, the newest five kept) and its crash marker, which makes the next
// start offer the newest version.

#include "editor/map_autosave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "editor/autosave_folder.h"
#include "editor/placed_object.h"
#include "tests/map/map_test_world.h"

namespace {

// Seven writes with the default limit leave numbers 7 down to 3, listed newest first. The numbers
// are not reused after older files go.
TEST(AutosaveFolder, KeepsTheNewestFiveAndCountsOnFromTheHighest) {
  maptest::TempFolder dir;
  const Tesk::AutosaveFolder folder(dir.path());
  // Odd versions are named and even ones are not; without a map name the file is called by its
  // number alone, such as 6.xml.
  for (int i = 1; i <= 7; ++i) ASSERT_TRUE(folder.Write(i % 2 ? "Hill" : "", "<Map/>"));
  std::vector<std::string> names;
  for (const Tesk::AutosaveVersion& v : folder.Versions()) names.push_back(v.file.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"7 Hill.xml", "6.xml", "5 Hill.xml", "4.xml", "3 Hill.xml"}));
  EXPECT_EQ(folder.Newest()->mapName, "Hill");
}

TEST(AutosaveFolder, FilesNotNamedAsVersionsAreLeftAlone) {
  maptest::TempFolder dir;
  // Each name misses the pattern in its own way: no number, a number of zero or below, or letters
  // run into the digits. None may be counted, raise the next number or be deleted.
  for (const char* stray : {"notes.txt", "Hill.xml", "0 Zero.xml", "-3.xml", "12a.xml", "editor-running"})
    std::ofstream(dir.path() / stray) << "x";
  const Tesk::AutosaveFolder folder(dir.path(), 1);
  ASSERT_TRUE(folder.Write("Cave", "<Map/>"));
  ASSERT_EQ(folder.Versions().size(), 1u);
  // The new version is number 1, so neither the 12 of 12a.xml nor the 3 of -3.xml was taken for a
  // version.
  EXPECT_EQ(folder.Versions().front().file.filename(), "1 Cave.xml");
  // The six stray files and the one version make seven, even though the limit is 1.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 7);
}

// With a limit of 1, removing the old version before the new one is written would leave nothing
// when the write fails. The old one may go only after a write has succeeded.
TEST(AutosaveFolder, AFailedWriteRemovesNothing) {
  maptest::TempFolder dir;
  const Tesk::AutosaveFolder folder(dir.path(), 1);
  ASSERT_TRUE(folder.Write("A", "<Map/>"));
  engine::SetWriteFaultForTests([](const std::filesystem::path&) { return true; });
  EXPECT_FALSE(folder.Write("B", "<Map/>"));
  // The fault hook is global, so it is taken out before anything else writes.
  engine::SetWriteFaultForTests(nullptr);
  ASSERT_EQ(folder.Versions().size(), 1u);
  EXPECT_EQ(folder.Versions().front().mapName, "A");
}

TEST(MapAutosave, AMarkerLeftBehindOffersTheNewestVersionAndACleanCloseRemovesIt) {
  maptest::TempFolder data;
  // The override must be set before the default folder is asked for, or the marker path would
  // point into the real data folder.
  engine::SetDataFolderOverride(data.path());
  const std::filesystem::path marker = Tesk::AutosaveFolder::Default() / Tesk::MapAutosave::kMarkerName;
  engine::ResourceStore store(maptest::ContentResources());
  Tesk::RegisterMapTemplateComponents();
  // One editor session: whether it offered a restore at start; it autosaves once and closes cleanly.
  const auto session = [&] {
    engine::World world;
    world.SetResources(&store);
    Tesk::CreateMapRuntime(world);
    auto& autosave = world.CreateObject("Autosave").AddComponent<Tesk::MapAutosave>();
    // No frame has run yet, so even a crash during the first frame would leave the marker behind.
    EXPECT_TRUE(std::filesystem::exists(marker)) << "written at start";
    // Asked before SaveNow, so that the version this session writes cannot be the one offered.
    const bool offered = autosave.RestorableVersion().has_value();
    EXPECT_TRUE(autosave.SaveNow());
    return offered;
  };
  EXPECT_FALSE(session()) << "a first start offers nothing";
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a clean close removes the marker";
  // Only a marker file being there matters to the test, so its text is free. The version offered
  // next is the one the first session saved.
  std::ofstream(marker) << "left by a session that crashed";
  EXPECT_TRUE(session()) << "the start after a crash offers the newest version";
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
    // The world lives in an inner scope so that it is gone before the data folder is switched
    // back; closing it still removes the marker from that folder.
    engine::World world;
    world.SetResources(&store);
    Tesk::CreateMapRuntime(world);
    auto& autosave = world.CreateObject("Autosave").AddComponent<Tesk::MapAutosave>();
    const Tesk::PlaceableTemplate box = Tesk::FindPlaceableTemplate(world, "Movables_Box");
    ASSERT_TRUE(box.objectTemplate);
    Tesk::SettleOnMap(Tesk::CreatePlaceable(world, box, {2.5f, 0.5f, -1}, engine::Quat(1, 0, 0, 0)));
    // The frames give the box time to rename itself; saved at once, it might still have its placed
    // name and the test would show nothing.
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
