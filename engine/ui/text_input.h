#pragma once
// A one-line text field. While focused it takes typed text; onValueChanged(text) is raised on every
// change, onEndEdit(text) when editing ends (Submit, the Return key, or the focus moving away).
// characterLimit counts characters (code points), 0 for none.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class TextContentType {
  Standard,
  IntegerNumber,  ///< digits, and '-' as the first character
  DecimalNumber,  ///< digits, one '.', and '-' as the first character
  Password,       ///< any text, shown as '*'
};

class TextInput : public Selectable {
 public:
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;
  int characterLimit = 0;
  TextContentType contentType = TextContentType::Standard;
  /// Shown greyed while the text is empty.
  std::string placeholder;
  float fontSize = 24;
  Color textColor{0.1f, 0.1f, 0.1f, 1};

  const std::string& GetText() const { return _text; }
  /// Replaces the text (cut to the limit); raises onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  bool IsFocused() const { return _focused; }
  /// Takes the keyboard focus (when interactable).
  void Focus();
  /// Appends typed text while focused: control characters, characters the content type refuses and
  /// characters beyond the limit are dropped. Raises onValueChanged once when anything was added.
  void Type(std::string_view utf8);
  /// Deletes the last character while focused.
  void Backspace();
  /// Ends editing: raises onEndEdit with the text and gives up the focus. Does nothing when not focused.
  void Submit();

  /// The characters of `utf8` this field would accept after `existing` (the UI system's editor uses it).
  std::string Filter(std::string_view existing, std::string_view utf8) const;

 private:
  friend void RegisterUiComponents();
  friend class TextInputDrawer;
  void Apply(std::string text, bool notify);

  std::string _text;
  bool _focused = false;
  bool _focusRequested = false;  // Focus() asked for the keyboard; the drawing side hands it over once
};

/// Number of code points in UTF-8 text (stray continuation bytes count as one each).
int Utf8Length(std::string_view s);
/// The first `count` code points of `s`.
std::string_view Utf8Prefix(std::string_view s, int count);

}  // namespace engine
