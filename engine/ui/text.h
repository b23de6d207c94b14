#pragma once
// A line (or a wrapped paragraph) of text in the interface's font (DejaVu Sans).

#include <string>

#include "engine/ui/ui_graphic.h"

namespace engine {

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public UiGraphic {
 public:
  std::string text;
  /// Height of a line in canvas units (24 on a 720-unit canvas reads well on a phone).
  float fontSize = 24;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  /// Breaks lines at the rectangle's width.
  bool wordWrap = false;
  /// A single line wider than the rectangle is drawn smaller, down to this share of fontSize, rather than
  /// spilling over its edges; 1 keeps the size whatever the width.
  float shrinkToFit = 1;

  Text() {
    color = {0.1f, 0.1f, 0.1f, 1};
    raycastTarget = false;
  }

  const std::string& GetText() const { return text; }
  void SetText(std::string t) { text = std::move(t); }
};

}  // namespace engine
