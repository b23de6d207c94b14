/*
 * Draws a text field by laying an ImGui input over its rectangle and feeding the result back into
 * the component. Each frame ImGui edits a copy of the stored text, and a reported change goes
 * through SetText. The callback refuses characters and trims overlong text during the edit.
 * ImGui's active state drives the field's focus, and losing it ends the edit through Submit.
 */
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <string>

#include "engine/ui/selectable_drawer.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_imgui_backend.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget_drawers.h"

namespace engine {

namespace {

// Keeps a text field within its character limit and content type while ImGui edits it.
int TextInputCallback(ImGuiInputTextCallbackData* data) {
  auto* input = static_cast<TextInput*>(data->UserData);
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    char utf8[5] = {};
    ImTextCharToUtf8(utf8, data->EventChar);
    // Returning 1 makes ImGui drop the character.
    return input->Filter(input->GetText(), utf8).empty() ? 1 : 0;
  }
  if (data->EventFlag == ImGuiInputTextFlags_CallbackEdit && input->characterLimit > 0) {
    std::string_view text(data->Buf, static_cast<size_t>(data->BufTextLen));
    if (Utf8Length(text) > input->characterLimit) {
      // Pasted characters are filtered one by one against the stored text, so together they can
      // still pass the limit. DeleteChars works in bytes: with a limit of 2, "aéb" has 4 bytes,
      // keep is 3 and one byte goes.
      int keep = static_cast<int>(Utf8Prefix(text, input->characterLimit).size());
      data->DeleteChars(keep, data->BufTextLen - keep);
    }
  }
  return 0;
}

// The field's font at its size, with no frame of its own: the image on its object is its background.
struct FieldStyle {
  ImFont* font;
  float px;
  ImVec2 padding;

  FieldStyle(const TextInput& input, UiDrawContext& c) {
    px = input.fontSize * c.element.scale;
    font = c.backend.FontFor(px);
    // Centres the line vertically: at 20 px in a field 50 high the padding is 8 by 15. A font
    // taller than the field gets no vertical padding.
    padding = ImVec2(px * 0.4f, std::max(0.0f, (c.size.y - px) / 2));
    ImGui::PushFont(font);
    // The atlas font is rarely of the wanted size, so the window scale makes up the difference: 24
    // px from a 28 px font gives about 0.86.
    ImGui::SetWindowFontScale(px / font->FontSize);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, padding);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, c.ToImColor(input.textColor));
    ImGui::PushStyleColor(ImGuiCol_TextSelectedBg, IM_COL32(80, 140, 240, 110));
    ImGui::PushItemWidth(c.size.x);
  }
  ~FieldStyle() {
    ImGui::PopItemWidth();
    // Must equal the number of PushStyleColor calls in the constructor.
    ImGui::PopStyleColor(5);
    ImGui::PopStyleVar();
    ImGui::SetWindowFontScale(1);
    ImGui::PopFont();
  }
  // A copy would pop ImGui's stacks a second time.
  FieldStyle(const FieldStyle&) = delete;
  FieldStyle& operator=(const FieldStyle&) = delete;
};

ImGuiInputTextFlags FieldFlags(const TextInput& input, bool operable) {
  ImGuiInputTextFlags flags = ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit;
  if (input.contentType == TextContentType::Password) flags |= ImGuiInputTextFlags_Password;
  if (!operable) flags |= ImGuiInputTextFlags_ReadOnly;
  return flags;
}

}  // namespace

// ImGui's own text field does the editing (and so the pointer), handed the focus Focus() asked for; the
// field's events are raised from what it reports.
class TextInputDrawer : public SelectableDrawer<TextInput> {
 protected:
  void DrawWidget(TextInput& input, UiDrawContext& c) override {
    bool operable = CanOperate(input, c);
    FieldStyle style(input, c);
    ImGui::SetCursorScreenPos(c.min);
    // Applies to the next widget, so it has to come before InputText.
    if (input._focusRequested && operable) ImGui::SetKeyboardFocusHere();
    // Dropped even when the field cannot be operated, so an old request does not take the keyboard
    // later.
    input._focusRequested = false;
    std::string buffer = input.GetText();
    if (ImGui::InputText("##field", &buffer, FieldFlags(input, operable), TextInputCallback, &input))
      input.SetText(buffer);
    bool active = ImGui::IsItemActive();
    bool hovered = ImGui::IsItemHovered();
    input.SetPointerState(hovered, hovered && active && ImGui::IsMouseDown(ImGuiMouseButton_Left));
    if (active) {
      // Set directly, since Focus() would request the keyboard again.
      input._focused = true;
      input.Select();
    }
    // Comes after SetText, so onEndEdit carries this frame's last change.
    if (ImGui::IsItemDeactivated()) input.Submit();
    if (buffer.empty() && !active && !input.placeholder.empty()) DrawPlaceholder(input, style, c);
  }

 private:
  static void DrawPlaceholder(const TextInput& input, const FieldStyle& style, UiDrawContext& c) {
    Color grey = input.textColor;
    grey.a *= 0.45f;
    c.drawList.AddText(style.font, style.px, ImVec2(c.min.x + style.padding.x, c.min.y + style.padding.y),
                       c.ToImColor(grey), input.placeholder.c_str());
  }
};

std::unique_ptr<UiWidgetDrawer> MakeTextInputDrawer() {
  return std::make_unique<TextInputDrawer>();
}

}  // namespace engine
