// The editor loses no map without a word: a file read only in part says where it stopped and is not saved
// over unasked; every refused save and failed open says why on screen and leaves the map on screen as it
// was; unsaved changes and another map's file go only when the designer agrees; and a map keeps its
// author, description and picture beside its file, through a play-test too.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/confirm_prompt.h"
#include "editor/map_autosave.h"
#include "editor/map_details.h"
#include "editor/map_editor_ui_manager.h"
#include "editor/placed_object.h"
#include "editor/play_scene.h"
#include "engine/platform/application_quit.h"
#include "engine/platform/window_close.h"
#include "engine/platform/window_title.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_image.h"
#include "map/map_manager.h"
#include "shell/global_popup_actual.h"
#include "tests/editor/editor_scenes_world.h"

namespace {

using Tesk::MapEditorUIManager;
using testing::HasSubstr;

// Each test starts in the editor scene and writes its map files to the test's map folder. Saves
// and opens go through the screen's own dialogs, and the outcome is read in three places: the
// message popup, the confirm prompt and the files on disk. A question holds an action back until
// the prompt's yes or no is clicked.
class MapFileSafety : public EditorScenesWorld {
 protected:
  void SetUp() override { Enter(Tesk::kMapEditor2DScene); }

  // Looked up on every call and not kept, because tests leave the editor scene and enter it again,
  // which makes a new screen. The manager and the prompt are reached the same way.
  MapEditorUIManager& Screen() { return *MapEditorUIManager::Instance(*world); }
  Tesk::MapManager& Manager() { return *Tesk::QuillMapEditor::Instance(*world)->mapManager; }
  Tesk::ConfirmPrompt& Prompt() { return *Screen().confirmPrompt; }
  // Objects already marked for destruction may still hang under the root and are not counted.
  int CountPlaced() {
    int n = 0;
    for (engine::WorldObject* o : Manager().GetMapRoot().transform().Children())
      n += o->IsDestroyPending() ? 0 : 1;
    return n;
  }
  /// The message popup's text, empty when it is not shown; reading it closes it.
  std::string TakePopup() {
    GlobalPopupActual* popup = world->FindObjectOfType<GlobalPopupActual>();
    if (!popup || !popup->IsShown()) return "";
    // Title and description are joined, so a test can search both at once. As the popup is closed
    // here, an empty result later means that no new message has come up since.
    const std::string text = popup->popupTitle->GetText() + ": " + popup->popupDescription->GetText();
    popup->ClosePopupPanel();
    return text;
  }
  void NewMap() {
    Screen().NewMapPanel();
    Screen().widthSlider->SetValue(16);
    Screen().heightSlider->SetValue(10);
    Click("CreateButton");
  }
  // Places the stone without the pointer. The editor still takes it for an unsaved change, which
  // the tests on questions rely on.
  void PlaceStone(engine::Vec2 at) {
    const Tesk::PlaceableTemplate stone = Tesk::FindPlaceableTemplate(*world, "Blocks_StoneBlock");
    Tesk::SettleOnMap(Tesk::CreatePlaceable(*world, stone, {at.x, at.y, -1}, engine::Quat(1, 0, 0, 0)));
    Frame(2);
  }
  // With unsaved changes this stops at the prompt, and the old map is still there when it returns;
  // the caller has to answer and run more frames.
  void Open(const std::string& name) {
    Screen().ConfirmLoadMap(name);
    Frame(5);
  }
  // Opens the dialog too, and gives every field a valid value, so that a test can spoil just one.
  // Without a picture of its own the map gets a blank 4 x 4 one.
  void FillSaveDialog(const std::string& name, std::shared_ptr<engine::Image> picture = nullptr) {
    Screen().SaveMapPanel();
    Frame();
    Screen().mapNameInput->SetText(name);
    Screen().mapAuthorInput->SetText("Tess");
    Screen().mapDescriptionInput->SetText("Two levers and a gate");
    if (!picture) picture = std::make_shared<engine::Image>(4, 4);
    Screen().savePreviewImage->sprite = engine::Sprite::FromImage(std::move(picture));
  }
  bool SaveDialogShown() { return Screen().saveMapPanel->ActiveSelf(); }
  std::vector<std::string> MapFiles() { return ListLevelFilesIn(MapDir()); }
  // A missing folder counts as an empty one. Only .xml names are kept, in whatever order the
  // directory gives them, so compare with a list of one file or sort first.
  static std::vector<std::string> ListLevelFilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(dir)) return names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".xml") names.push_back(entry.path().filename().string());
    return names;
  }
  // Counts opening tags only; a closing tag has a slash and does not match.
  static int Prefabs(const std::string& text) {
    int n = 0;
    for (std::size_t at = text.find("<Prefab>"); at != std::string::npos; at = text.find("<Prefab>", at + 1))
      ++n;
    return n;
  }
};

TEST_F(MapFileSafety, AFileReadOnlyInPartSaysWhereItStoppedAndIsNotSavedOverUnasked) {
  std::string prefabs;
  // The third x is no number, so reading stops there: the two stones before it are placed, and the
  // two good ones after it are not.
  for (const char* x : {"0.5", "1.5", "abc", "3.5", "4.5"})
    prefabs += maptest::Prefab("Blocks_StoneBlock", x, "-2.5");
  WriteMap("Ledge.xml", maptest::MapText(prefabs, "16", "10"));
  // Kept to prove, byte for byte, that the file is untouched after each refusal.
  const std::string file = maptest::ReadAll(MapDir() / "Ledge.xml");
  Open("Ledge.xml");
  EXPECT_THAT(TakePopup(), HasSubstr("object 3 of 5 \"Blocks_StoneBlock\": Pos/X is \"abc\""));
  EXPECT_EQ(CountPlaced(), 2);
  Frame(20);
  EXPECT_EQ(engine::WindowTitle(*world), "Ledge \u2022 - Confluence map editor");

  // The name is that of the open map, which could normally be saved over without a question, so it
  // is the partial read that makes the prompt appear.
  FillSaveDialog("Ledge");
  Click("SaveMapButton");
  ASSERT_TRUE(Prompt().IsAsking()) << "saving over the half-read file asks first";
  Click("ConfirmPromptNo");
  EXPECT_EQ(maptest::ReadAll(MapDir() / "Ledge.xml"), file);
  EXPECT_TRUE(SaveDialogShown());

  // The half map survives a crash as an autosave; restored, it still may not replace the file unasked.
  ASSERT_TRUE(world->FindObjectOfType<Tesk::MapAutosave>()->SaveNow());
  Enter(Tesk::kMainMenu2DScene);
  // A marker found on entering the editor is taken as a run that did not end properly, and that
  // brings up the offer to restore. It is written after the editor has been left, just before it
  // is entered again.
  std::ofstream(Tesk::AutosaveFolder::Default() / Tesk::MapAutosave::kMarkerName) << "running";
  Enter(Tesk::kMapEditor2DScene);
  ASSERT_TRUE(Click("RestoreButton"));
  Frame(5);
  ASSERT_EQ(CountPlaced(), 2);
  FillSaveDialog("Ledge");
  Click("SaveMapButton");
  ASSERT_TRUE(Prompt().IsAsking()) << "nor after an autosave restore";
  Click("ConfirmPromptNo");
  EXPECT_EQ(maptest::ReadAll(MapDir() / "Ledge.xml"), file);

  Screen().mapNameInput->SetText("Ledge part");
  Click("SaveMapButton");
  EXPECT_FALSE(Prompt().IsAsking()) << "a new name keeps the file and needs no question";
  EXPECT_EQ(Prefabs(maptest::ReadAll(MapDir() / "Ledge part.xml")), 2);
  EXPECT_EQ(maptest::ReadAll(MapDir() / "Ledge.xml"), file);

  // The guard belongs to the file and not to the name last saved under: Ledge.xml still holds
  // objects that were never read.
  FillSaveDialog("Ledge");
  Click("SaveMapButton");
  ASSERT_TRUE(Prompt().IsAsking()) << "still guarded after a save under another name";
  Click("ConfirmPromptYes");
  EXPECT_EQ(Prefabs(maptest::ReadAll(MapDir() / "Ledge.xml")), 2) << "replaced once the designer agreed";
  // The file now holds just the two stones on screen, so nothing unread is left in it to lose.
  FillSaveDialog("Ledge");
  Click("SaveMapButton");
  EXPECT_FALSE(Prompt().IsAsking()) << "a file that reads whole is the open map's own";
}

TEST_F(MapFileSafety, RefusedSavesSayWhyAndKeepTheDialogOpen) {
  struct Case {
    const char* name;
    void (*spoil)(MapEditorUIManager&);
    const char* why;
  };
  // Each row spoils one thing in a dialog that is otherwise complete, so the message can only come
  // from that one. The path and the parent folder are refused because a map's name must name a
  // file in the map folder itself.
  const Case cases[] = {
      {"no name", [](MapEditorUIManager& s) { s.mapNameInput->SetText(""); }, "needs a name"},
      {"no author", [](MapEditorUIManager& s) { s.mapAuthorInput->SetText(""); }, "needs an author"},
      {"no description", [](MapEditorUIManager& s) { s.mapDescriptionInput->SetText(""); }, "a description"},
      {"no picture", [](MapEditorUIManager& s) { s.savePreviewImage->sprite = {}; }, "a picture"},
      {"a path", [](MapEditorUIManager& s) { s.mapNameInput->SetText("a/b"); },
       "\"a/b\" cannot be a map's name"},
      {"the parent", [](MapEditorUIManager& s) { s.mapNameInput->SetText(".."); },
       "\"..\" cannot be a map's name"},
      {"blanks", [](MapEditorUIManager& s) { s.mapNameInput->SetText("   "); }, "cannot be a map's name"},
  };
  NewMap();
  PlaceStone({0.5f, 0.5f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillSaveDialog("Hill");
    c.spoil(Screen());
    Click("SaveMapButton");
    EXPECT_THAT(TakePopup(), HasSubstr(c.why));
    EXPECT_TRUE(SaveDialogShown());
    EXPECT_TRUE(MapFiles().empty());
  }
  {
    SCOPED_TRACE("a write that fails");
    FillSaveDialog("Hill");
    // Only writes of .xml files fail, so the save gets past all the checks on its fields and
    // breaks at the map file.
    engine::SetWriteFaultForTests(
        [](const std::filesystem::path& file) { return file.extension() == ".xml"; });
    Click("SaveMapButton");
    // The hook is not tied to the world, so it is lifted right after the click; otherwise the good
    // save below would fail as well.
    engine::SetWriteFaultForTests(nullptr);
    EXPECT_THAT(TakePopup(), HasSubstr("\"Hill\" could not be written"));
    EXPECT_TRUE(SaveDialogShown());
    EXPECT_TRUE(MapFiles().empty());
  }
  FillSaveDialog("Hill");
  Click("SaveMapButton");
  // A save that works raises no popup, only the passing notice checked below.
  EXPECT_EQ(TakePopup(), "");
  EXPECT_EQ(MapFiles(), std::vector<std::string>{"Hill.xml"});
  const engine::Text& notice = *Screen().noticeLabel;
  EXPECT_TRUE(notice.Owner().ActiveSelf());
  EXPECT_EQ(notice.GetText(), "Saved \"Hill\"");
  Frame(200);
  EXPECT_FALSE(notice.Owner().ActiveSelf()) << "the note goes by itself";
}

TEST_F(MapFileSafety, AFailedOpenSaysWhyAndKeepsTheMapAndTheTitle) {
  struct Case {
    const char* name;
    void (*spoil)(const std::filesystem::path& file);
    const char* why;
  };
  const Case cases[] = {
      {"removed after it was listed", [](const std::filesystem::path& f) { std::filesystem::remove(f); },
       "no longer among the saved maps"},
      {"broken after it was listed",
       [](const std::filesystem::path& f) { engine::WriteFileAtomic(f, "<Map><MapInfo>"); },
       "not well-formed"},
  };
  NewMap();
  PlaceStone({0.5f, 0.5f});
  // Saved first, so that opening another map does not stop at the question about unsaved changes
  // but gets as far as the bad file.
  FillSaveDialog("Keep");
  Click("SaveMapButton");
  Frame(20);
  const std::string title = engine::WindowTitle(*world);
  ASSERT_EQ(title, "Keep - Confluence map editor");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteMap("Far.xml", maptest::MapText(maptest::Prefab("Lever_Red"), "16", "10"));
    Screen().LoadMapPanel();
    Frame(3);
    // The file is spoiled only after the dialog has listed it, so the failure comes from the
    // opening and not from the listing. The second case leaves two tags unclosed, which no XML
    // reader accepts.
    c.spoil(MapDir() / "Far.xml");
    Open("Far.xml");
    EXPECT_THAT(TakePopup(), HasSubstr(c.why));
    EXPECT_EQ(CountPlaced(), 1) << "the map on screen stays";
    Frame(20);
    EXPECT_EQ(engine::WindowTitle(*world), title);
    Screen().CancelLoadMap();
  }
}

TEST_F(MapFileSafety, UnsavedChangesAndAnotherMapsFileGoOnlyWhenTheDesignerAgrees) {
  WriteMap("Other.xml", maptest::MapText(maptest::Prefab("Lever_Red", "2.5", "-2.5"), "16", "10"));
  NewMap();
  PlaceStone({0.5f, 0.5f});

  Open("Other.xml");
  ASSERT_TRUE(Prompt().IsAsking()) << "opening another map over unsaved changes asks";
  EXPECT_THAT(Prompt().Question(), HasSubstr("not saved"));
  Click("ConfirmPromptNo");
  Frame(5);
  // A map that was never saved has an empty name, so this shows that the unsaved map is still the
  // open one.
  EXPECT_EQ(Screen().CurrentMapAttributes().mapName, "");
  EXPECT_EQ(CountPlaced(), 1);
  Open("Other.xml");
  ASSERT_TRUE(Prompt().IsAsking());
  TapKey(engine::KeyCode::Escape);
  EXPECT_FALSE(Prompt().IsAsking()) << "Escape answers no";
  EXPECT_EQ(CountPlaced(), 1);
  Open("Other.xml");
  Click("ConfirmPromptYes");
  Frame(5);
  EXPECT_EQ(Screen().CurrentMapAttributes().mapName, "Other.xml");

  // The map was opened from this file, so no question is due. The save also clears the unsaved
  // state that the window's close check looks at next.
  FillSaveDialog("Other");
  Click("SaveMapButton");
  EXPECT_FALSE(Prompt().IsAsking()) << "the open map saves over its own file";
  EXPECT_FALSE(engine::KeepWindowOpen(*world)) << "a saved map lets the window close";

  // The new map has no file yet, so the same name now means somebody else's map, and saving has to
  // ask.
  NewMap();
  PlaceStone({0.5f, 0.5f});
  FillSaveDialog("Other");
  Click("SaveMapButton");
  ASSERT_TRUE(Prompt().IsAsking()) << "another map's name asks first";
  Click("ConfirmPromptNo");
  EXPECT_EQ(Prefabs(maptest::ReadAll(MapDir() / "Other.xml")), 1);
  EXPECT_THAT(maptest::ReadAll(MapDir() / "Other.xml"), HasSubstr("Lever_Red"));
  Screen().CancelSaveMap();

  // A true result keeps the window open while the prompt waits; the close goes ahead only with a
  // yes, as a request to quit.
  EXPECT_TRUE(engine::KeepWindowOpen(*world)) << "closing the window asks too";
  ASSERT_TRUE(Prompt().IsAsking());
  Click("ConfirmPromptYes");
  EXPECT_TRUE(engine::ApplicationQuitRequested());
  // The request does not belong to the world, so it is cleared for the rest of this test and for
  // the ones after it.
  engine::ClearApplicationQuitRequest();

  // The changes are still unsaved after the request to quit, so leaving for the main menu has to
  // ask again, and the scene changes only after the yes.
  Screen().MainMenu();
  Frame(2);
  ASSERT_TRUE(Prompt().IsAsking()) << "leaving with unsaved changes asks";
  EXPECT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
  Click("ConfirmPromptYes");
  Frame(2);
  EXPECT_EQ(world->ActiveSceneName(), Tesk::kMainMenu2DScene);
}

TEST_F(MapFileSafety, AMapKeepsItsAuthorDescriptionAndPictureBesideItAndThroughAPlayTest) {
  WriteMap("Gates.xml", ShippedLevel());
  const std::string level = maptest::ReadAll(MapDir() / "Gates.xml");
  Open("Gates.xml");
  auto picture = std::make_shared<engine::Image>(8, 6);
  // One coloured pixel off the centre shows up a mirrored picture: in 8 x 6, pixel (3, 2) would
  // move to x = 4 or y = 3.
  picture->SetPixel(3, 2, {1, 0.5f, 0, 1});
  FillSaveDialog("Gates", picture);
  Click("SaveMapButton");
  EXPECT_TRUE(std::filesystem::exists(MapDir() / "Gates.details.json"));
  EXPECT_TRUE(std::filesystem::exists(MapDir() / "Gates.png"));
  // The details and the picture lie in the same folder but are not maps, so the list of maps stays
  // at one.
  EXPECT_EQ(MapFiles(), std::vector<std::string>{"Gates.xml"});
  EXPECT_EQ(maptest::ReadAll(MapDir() / "Gates.xml").find("Tess"), std::string::npos)
      << "the map file keeps its format";

  // Used at each stage on whatever is on show there, always against the values saved at the start.
  const auto expectDetails = [&](const std::string& author, const std::string& description,
                                 const engine::Sprite& shown) {
    EXPECT_EQ(author, "Tess");
    EXPECT_EQ(description, "Two levers and a gate");
    const std::shared_ptr<const engine::Image> image = shown.Resolve(nullptr);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->GetPixel(3, 2), picture->GetPixel(3, 2));
  };
  // Entering the scene again makes a new screen with empty fields, so what the load dialog shows
  // must have come from disk.
  Enter(Tesk::kMapEditor2DScene);
  Screen().LoadMapPanel();
  Frame(3);  // the first map is chosen and reported
  // The label puts a word before the name, so it is checked here and the bare name is passed on
  // below.
  EXPECT_EQ(Screen().loadMapAuthor->GetText(), "By Tess");
  expectDetails("Tess", Screen().loadMapDescription->GetText(), Screen().loadPreviewImage->sprite);

  Click("ConfirmButton");
  Frame(5);
  expectDetails(Screen().mapAuthorInput->GetText(), Screen().mapDescriptionInput->GetText(),
                Screen().savePreviewImage->sprite);

  TapKey(engine::KeyCode::F5);
  Frame();
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kPlayScene2DScene);
  auto* scene = world->FindObjectOfType<Tesk::PlayScene>();
  // The play-test has to have loaded its map before Escape ends it, so the way back is tested from
  // a running level.
  ASSERT_TRUE(RunUntil([&] { return scene->MapLoaded(); }));
  TapKey(engine::KeyCode::Escape);
  Frame(5);
  ASSERT_EQ(world->ActiveSceneName(), Tesk::kMapEditor2DScene);
  // The editor was built anew after the play-test, so the details must have been carried across
  // the change of scene.
  expectDetails(Screen().mapAuthorInput->GetText(), Screen().mapDescriptionInput->GetText(),
                Screen().savePreviewImage->sprite);

  NewMap();
  EXPECT_EQ(Screen().mapDescriptionInput->GetText(), "") << "a new map has none of the last one's details";
  EXPECT_TRUE(Screen().savePreviewImage->sprite.Empty());
}

}  // namespace
