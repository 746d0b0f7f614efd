/*
 * Draws a string at its size times the layout scale, and maps the alignment words of scene files
 * to TextAlign.
 */
#include "engine/ui/text.h"

namespace hw {

void Text::draw(Painter& painter, const UiLayout& at) const {
  if (text.empty() || color.a <= 0.0f || size <= 0.0f) return;
  const PixelRect& r = at.rect;
  painter.draw_text(text, r.x, r.y, r.w, r.h, size * at.scale, color, align);
}

// An unknown word leaves out untouched, so the caller's default survives.
bool parse_text_align(std::string_view s, TextAlign& out) {
  if (s == "left")
    out = TextAlign::Left;
  else if (s == "center")
    out = TextAlign::Center;
  else if (s == "right")
    out = TextAlign::Right;
  else
    return false;
  return true;
}

}  // namespace hw
