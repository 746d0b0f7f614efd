// A UI text: a string in the game's font, `size` reference pixels high, in a colour,
// aligned left, centred or right in the object's UiRect (and centred vertically).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/ui/ui_rect.h"

namespace hw {

class Text : public Component {
 public:
  static constexpr std::string_view kTypeName = "Text";
  std::string_view type_name() const override { return kTypeName; }

  std::string text;
  float size = 24.0f;
  Color color{0.2f, 0.2f, 0.2f, 1.0f};
  TextAlign align = TextAlign::Left;

  void draw(Painter& painter, const UiLayout& at) const;
};

bool parse_text_align(std::string_view s, TextAlign& out);

}  // namespace hw
