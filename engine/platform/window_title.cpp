/*
 * Keeps one title and one optional handler per world in a slot of that world. A title is stored
 * before the handler hears of it, and setting an equal title does nothing, so repeated calls are
 * cheap.
 */
#include "engine/platform/window_title.h"

#include "engine/core/world.h"

namespace engine {
namespace {

struct TitleSlot {
  std::string title;
  std::function<void(const std::string&)> handler;
};

}  // namespace

void SetWindowTitle(World& world, std::string_view title) {
  TitleSlot& slot = world.Slot<TitleSlot>();
  if (slot.title == title) return;
  slot.title = std::string(title);
  if (slot.handler) slot.handler(slot.title);
}

const std::string& WindowTitle(World& world) {
  return world.Slot<TitleSlot>().title;
}

void SetWindowTitleHandler(World& world, std::function<void(const std::string&)> handler) {
  TitleSlot& slot = world.Slot<TitleSlot>();
  slot.handler = std::move(handler);
  if (slot.handler && !slot.title.empty()) slot.handler(slot.title);
}

}  // namespace engine
