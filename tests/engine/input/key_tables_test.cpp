/*
 * Checks the lookups between KeyCode, key names and SDL key symbols in both directions, first over
 * the whole enum and then on chosen pairs and on input that must be rejected.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/key_code.h"
#include "engine/input/sdl_keys.h"

namespace engine {
namespace {

// Names are part of the recording format, SDL symbols of the window: every key survives both ways.
TEST(KeyTables, EveryKeyRoundTripsThroughItsNameAndItsSdlSymbol) {
  // Relies on the enum running without gaps from 0 up to Count, so a key added before Count is
  // tested without further work.
  for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) {
    const auto key = static_cast<KeyCode>(i);
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    // None has a name but no SDL symbol, so the SDL half does not apply to it.
    if (key == KeyCode::None) continue;
    EXPECT_NE(SdlKeyFor(key), SDLK_UNKNOWN) << KeyName(key);
    EXPECT_EQ(KeyFromSdl(SdlKeyFor(key)), key) << KeyName(key);
  }
}

TEST(KeyTables, SdlSymbolsMeanTheirKeys) {
  struct Case {
    SDL_Keycode sym;
    KeyCode key;
  };
  const Case cases[] = {
      {SDLK_a, KeyCode::A},
      {SDLK_z, KeyCode::Z},
      {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},
      {SDLK_F1, KeyCode::F1},
      {SDLK_F12, KeyCode::F12},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RCTRL, KeyCode::RightControl},
      {SDLK_SLASH, KeyCode::Slash},
      {SDLK_KP_ENTER, KeyCode::Return},  // read as Return, sent as SDLK_RETURN
      {SDLK_AC_BACK, KeyCode::Escape},   // Android's back key
      {SDLK_F13, KeyCode::None},
      {SDLK_UNKNOWN, KeyCode::None},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sym), c.key) << SDL_GetKeyName(c.sym);
  EXPECT_EQ(SdlKeyFor(KeyCode::Return), SDLK_RETURN);
  EXPECT_EQ(SdlKeyFor(KeyCode::None), SDLK_UNKNOWN);
  // Count is one past the last key and must give the unknown symbol.
  EXPECT_EQ(SdlKeyFor(KeyCode::Count), SDLK_UNKNOWN);
}

TEST(KeyTables, UnknownNamesAreRefused) {
  // Names are matched by case, so "space" fails where "Space" would do. A failed lookup gives
  // nullopt, which stays distinct from the valid key None.
  for (const char* name : {"", "space", "Alpha10", "F13", "Count"})
    EXPECT_EQ(KeyFromName(name), std::nullopt) << name;
}

}  // namespace
}  // namespace engine
