/*
 * Translates between KeyCode and SDL key symbols by scanning constant tables, with no state and no
 * set-up. Both directions share the main table, so a key sent with SdlKeyFor is read back as the
 * same key by KeyFromSdl. The alias table serves reading only: the keypad's Enter reads as Return,
 * but Return is sent as SDLK_RETURN.
 */
#include "engine/input/sdl_keys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace engine {

namespace {

using KeyPair = std::pair<KeyCode, SDL_Keycode>;

// Every key but None, with the symbol it is sent as.
constexpr KeyPair kKeys[] = {
    {KeyCode::A, SDLK_a},
    {KeyCode::B, SDLK_b},
    {KeyCode::C, SDLK_c},
    {KeyCode::D, SDLK_d},
    {KeyCode::E, SDLK_e},
    {KeyCode::F, SDLK_f},
    {KeyCode::G, SDLK_g},
    {KeyCode::H, SDLK_h},
    {KeyCode::I, SDLK_i},
    {KeyCode::J, SDLK_j},
    {KeyCode::K, SDLK_k},
    {KeyCode::L, SDLK_l},
    {KeyCode::M, SDLK_m},
    {KeyCode::N, SDLK_n},
    {KeyCode::O, SDLK_o},
    {KeyCode::P, SDLK_p},
    {KeyCode::Q, SDLK_q},
    {KeyCode::R, SDLK_r},
    {KeyCode::S, SDLK_s},
    {KeyCode::T, SDLK_t},
    {KeyCode::U, SDLK_u},
    {KeyCode::V, SDLK_v},
    {KeyCode::W, SDLK_w},
    {KeyCode::X, SDLK_x},
    {KeyCode::Y, SDLK_y},
    {KeyCode::Z, SDLK_z},
    {KeyCode::Alpha0, SDLK_0},
    {KeyCode::Alpha1, SDLK_1},
    {KeyCode::Alpha2, SDLK_2},
    {KeyCode::Alpha3, SDLK_3},
    {KeyCode::Alpha4, SDLK_4},
    {KeyCode::Alpha5, SDLK_5},
    {KeyCode::Alpha6, SDLK_6},
    {KeyCode::Alpha7, SDLK_7},
    {KeyCode::Alpha8, SDLK_8},
    {KeyCode::Alpha9, SDLK_9},
    {KeyCode::Space, SDLK_SPACE},
    {KeyCode::Return, SDLK_RETURN},
    {KeyCode::Escape, SDLK_ESCAPE},
    {KeyCode::Backspace, SDLK_BACKSPACE},
    {KeyCode::Tab, SDLK_TAB},
    {KeyCode::Delete, SDLK_DELETE},
    {KeyCode::Insert, SDLK_INSERT},
    {KeyCode::Home, SDLK_HOME},
    {KeyCode::End, SDLK_END},
    {KeyCode::PageUp, SDLK_PAGEUP},
    {KeyCode::PageDown, SDLK_PAGEDOWN},
    {KeyCode::LeftArrow, SDLK_LEFT},
    {KeyCode::RightArrow, SDLK_RIGHT},
    {KeyCode::UpArrow, SDLK_UP},
    {KeyCode::DownArrow, SDLK_DOWN},
    {KeyCode::LeftShift, SDLK_LSHIFT},
    {KeyCode::RightShift, SDLK_RSHIFT},
    {KeyCode::LeftControl, SDLK_LCTRL},
    {KeyCode::RightControl, SDLK_RCTRL},
    {KeyCode::LeftAlt, SDLK_LALT},
    {KeyCode::RightAlt, SDLK_RALT},
    {KeyCode::F1, SDLK_F1},
    {KeyCode::F2, SDLK_F2},
    {KeyCode::F3, SDLK_F3},
    {KeyCode::F4, SDLK_F4},
    {KeyCode::F5, SDLK_F5},
    {KeyCode::F6, SDLK_F6},
    {KeyCode::F7, SDLK_F7},
    {KeyCode::F8, SDLK_F8},
    {KeyCode::F9, SDLK_F9},
    {KeyCode::F10, SDLK_F10},
    {KeyCode::F11, SDLK_F11},
    {KeyCode::F12, SDLK_F12},
    {KeyCode::Minus, SDLK_MINUS},
    {KeyCode::Equals, SDLK_EQUALS},
    {KeyCode::Comma, SDLK_COMMA},
    {KeyCode::Period, SDLK_PERIOD},
    {KeyCode::Slash, SDLK_SLASH},
};
// None is 0 and Count comes last, so Count - 1 is the number of real keys: 75 - 1 = 74 rows. A key
// added to the enum without a row makes this 75 against 74 and stops the build. Only the number is
// checked, so a key listed twice in place of another would pass.
static_assert(std::size(kKeys) == static_cast<size_t>(KeyCode::Count) - 1, "every key but None has a symbol");

// Second symbols, read but never sent.
constexpr KeyPair kAliases[] = {
    {KeyCode::Return, SDLK_KP_ENTER},
    {KeyCode::Escape, SDLK_AC_BACK},
};

}  // namespace

// None and Count have no row, so both end at SDLK_UNKNOWN.
std::int32_t SdlKeyFor(KeyCode key) {
  for (const auto& [k, sym] : kKeys)
    if (k == key) return sym;
  return SDLK_UNKNOWN;
}

// The main table is searched first, so an alias cannot override a key's own symbol. SDLK_UNKNOWN
// is in neither table and gives None.
KeyCode KeyFromSdl(std::int32_t sym) {
  for (const auto& [k, s] : kKeys)
    if (s == sym) return k;
  for (const auto& [k, s] : kAliases)
    if (s == sym) return k;
  return KeyCode::None;
}

}  // namespace engine
