/*
 * Applies the editing rules of a text field. Type passes its input through Filter, which decides
 * what may follow the present text; Type, Backspace and both setters then store through Apply,
 * which cuts to the limit and raises the change event. Counting and cutting go by code point, so
 * no character is split. Type and Backspace work only between Focus and Submit.
 */
#include "engine/ui/text_input.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Splits UTF-8 text into code points (a stray continuation byte is one on its own).
template <class F>
void ForEachCodePoint(std::string_view s, F f) {
  size_t i = 0;
  while (i < s.size()) {
    size_t j = i + 1;
    if (!IsContinuation(static_cast<unsigned char>(s[i])))
      while (j < s.size() && IsContinuation(static_cast<unsigned char>(s[j]))) ++j;
    f(s.substr(i, j - i));
    i = j;
  }
}

}  // namespace

int Utf8Length(std::string_view s) {
  int n = 0;
  ForEachCodePoint(s, [&](std::string_view) { ++n; });
  return n;
}

std::string_view Utf8Prefix(std::string_view s, int count) {
  size_t end = 0;
  int n = 0;
  ForEachCodePoint(s, [&](std::string_view cp) {
    // Later code points are still visited but no longer move the end; a count of zero or less
    // gives an empty view.
    if (n++ < count) end = static_cast<size_t>(cp.data() - s.data()) + cp.size();
  });
  return s.substr(0, end);
}

std::string TextInput::Filter(std::string_view existing, std::string_view utf8) const {
  std::string out;
  std::string text(existing);
  int length = Utf8Length(existing);
  ForEachCodePoint(utf8, [&](std::string_view cp) {
    if (characterLimit > 0 && length >= characterLimit) return;
    unsigned char c = static_cast<unsigned char>(cp[0]);
    if (cp.size() == 1 && (c < 0x20 || c == 0x7f)) return;
    bool digit = cp.size() == 1 && c >= '0' && c <= '9';
    switch (contentType) {
      case TextContentType::IntegerNumber:
        // The sign is judged against the text built so far, so "--5" typed into an empty field
        // adds "-5".
        if (!digit && !(c == '-' && text.empty())) return;
        break;
      case TextContentType::DecimalNumber:
        if (!digit && !(c == '-' && text.empty()) && !(c == '.' && text.find('.') == std::string::npos))
          return;
        break;
      default:
        break;
    }
    out += cp;
    text += cp;
    ++length;
  });
  return out;
}

void TextInput::Apply(std::string text, bool notify) {
  // Cut before the comparison: text that differs only beyond the limit counts as no change and
  // raises nothing.
  if (characterLimit > 0 && Utf8Length(text) > characterLimit)
    text = std::string(Utf8Prefix(text, characterLimit));
  if (text == _text) return;
  _text = std::move(text);
  if (notify) onValueChanged.Raise(_text);
}

void TextInput::SetText(std::string_view text) {
  Apply(std::string(text), true);
}
void TextInput::SetTextWithoutNotify(std::string_view text) {
  Apply(std::string(text), false);
}

void TextInput::Focus() {
  if (!IsInteractable()) return;
  _focused = true;
  _focusRequested = true;
}

void TextInput::Type(std::string_view utf8) {
  if (!_focused) return;
  std::string added = Filter(_text, utf8);
  if (!added.empty()) Apply(_text + added, true);
}

void TextInput::Backspace() {
  if (!_focused || _text.empty()) return;
  Apply(std::string(Utf8Prefix(_text, Utf8Length(_text) - 1)), true);
}

void TextInput::Submit() {
  if (!_focused) return;
  // Cleared before the event, so a listener calling Submit again returns at once, and one calling
  // Focus keeps the focus.
  _focused = false;
  _focusRequested = false;
  onEndEdit.Raise(_text);
}

}  // namespace engine
