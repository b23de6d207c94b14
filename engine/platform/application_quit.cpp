/*
 * Holds one process-wide atomic flag that one thread can set while another polls it; asking twice
 * equals asking once.
 */
#include "engine/platform/application_quit.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<bool> quitRequested{false};
}  // namespace

void RequestApplicationQuit() {
  quitRequested.store(true);
}

bool ApplicationQuitRequested() {
  return quitRequested.load();
}

void ClearApplicationQuitRequest() {
  quitRequested.store(false);
}

}  // namespace engine
