#pragma once
// The headless editor of EditorWorld with the simple controller enabled, an edit history and a selection:
// what the editing tools (painting, the selection, the clipboard) are driven through, by pointer and keys.

#include <initializer_list>
#include <string>

#include "editor/edit_history.h"
#include "editor/map_selection.h"
#include "editor/simple_object_placement_controller2d.h"
#include "tests/editor/editor_test_world.h"

class EditingToolsWorld : public EditorWorld {
 protected:
  using State = Tesk::SimpleObjectPlacementController::State;
  static constexpr const char* kStone = "Blocks_StoneBlock";

  EditingToolsWorld() {
    controller = &world.CreateObject("Placement").AddComponent<Tesk::SimpleObjectPlacementController2D>();
    editor().simpleObjectPlacementController = controller;
    editor().SetPlacementMethod(Tesk::QuillMapEditor::PlacementMethod::Simple);
    history = &world.CreateObject("History").AddComponent<Tesk::EditHistory>();
    selection = &world.CreateObject("Selection").AddComponent<Tesk::MapSelection>();
    Frame();
  }

  void Choose(const std::string& name) {
    controller->SetState(State::placing);
    controller->CreateObject(name);
  }
  /// Presses at `from`, moves the pointer to `to` in `steps` frames and releases there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
    PointAt(from);
    Frame(2);
    PressMouse();
    Frame();
    for (int i = 1; i <= steps; ++i) {
      PointAt(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
    ReleaseMouse();
    Frame();
  }
  void HoldKey(engine::KeyCode k) {
    PressKey(k);
    Frame();
  }
  void PlaceStones(std::initializer_list<engine::Vec2> cells) {
    Choose(kStone);
    for (engine::Vec2 cell : cells) ClickAt(cell);
    controller->SetState(State::viewing);
    Frame();
  }
  int Placed() {
    int n = 0;
    for (engine::WorldObject* o : root().transform().Children())
      if (!o->IsDestroyPending()) ++n;
    return n;
  }

  Tesk::SimpleObjectPlacementController2D* controller = nullptr;
  Tesk::EditHistory* history = nullptr;
  Tesk::MapSelection* selection = nullptr;
};
